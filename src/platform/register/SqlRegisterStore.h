#pragma once

#include "register/RegisterStore.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlQuery;

// A register over Qt SQL: an SQLite file (rollback journal, since a class folder may be a
// network share; every write flushed; deleted data overwritten; a busy time-out so that copies
// of the program sharing the file wait for each other) or a PostgreSQL server. One schema for
// both; every query is prepared with bound values.
class SqlRegisterStore final : public RegisterStore
{
public:
    explicit SqlRegisterStore(RegisterLocation location);
    ~SqlRegisterStore() override;

    RegisterOutcome open() override;
    bool readOnly() const override { return readOnly_; }
    QString readOnlyReason() const override { return readOnlyReason_; }
    int schemaVersion() const override { return version_; }

    std::optional<QList<Pupil>> pupils(QString *why) override;
    RegisterOutcome addPupil(const QString &name, qint64 *newId) override;
    RegisterOutcome renamePupil(qint64 pupilId, const QString &name) override;
    RegisterOutcome removePupil(qint64 pupilId, bool deleteRecords) override;

    RegisterOutcome record(const PracticeRecord &practice) override;

    ClassTable classTable() override;
    PupilHistory history(qint64 pupilId) override;
    std::optional<QStringList> logLines(const QString &practiceId) override;
    RegisterContents everything() override;
    RegisterSize size() override;
    RegisterOutcome deleteEverything() override;

    std::optional<bool> hasPassword() override;
    RegisterOutcome setPassword(const QString &password) override;
    bool checkPassword(const QString &password) override;
    RegisterOutcome clearPassword() override;

private:
    bool postgres() const { return location_.kind == RegisterLocation::Kind::PostgreSQL; }
    QSqlDatabase db() const;
    // Why the call cannot go on: made on the main thread, or the register cannot be opened.
    std::optional<QString> refusal();
    std::optional<QString> writeRefusal();
    RegisterOutcome connect();
    RegisterOutcome migrate();
    void close();
    // Runs `body` in one write transaction; anything failing rolls it all back.
    RegisterOutcome inWriteTransaction(const std::function<RegisterOutcome()> &body);
    // The same, once the register is known to take writes (writeRefusal()).
    RegisterOutcome write(const std::function<RegisterOutcome()> &body);
    // The query's error as a reason; a lost server connection is closed, to be made anew.
    RegisterOutcome failure(const QSqlQuery &query, const QString &what);
    // Runs `body` in one read transaction, so that its queries see one state of the register;
    // a register that refuses to be read says why instead.
    std::optional<QString> inReadTransaction(const std::function<std::optional<QString>()> &body);
    std::optional<int> storedVersion(QString *why);
    std::optional<QList<Pupil>> readPupils(QString *why);

    RegisterLocation location_;
    QString connectionName_;
    bool open_ = false;
    bool readOnly_ = false;
    QString readOnlyReason_;
    int version_ = 0;
};
