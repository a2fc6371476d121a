#pragma once

#include "platform/register/SqlConnection.h"
#include "register/RegisterStore.h"

#include <QString>

#include <functional>

// A register over Qt SQL, SQLite or PostgreSQL (SqlConnection): one schema for both (SqlSchema),
// every query prepared with bound values. Its parts: the class list's changes and the records
// (SqlRegisterWrites.cpp), what the teacher's screen reads (SqlRegisterReads.cpp) and the
// teacher's password (SqlRegisterPassword.cpp).
class SqlRegisterStore final : public RegisterStore
{
public:
    explicit SqlRegisterStore(RegisterLocation location);

    RegisterOutcome open() override;
    bool readOnly() const override { return sql_.readOnly(); }
    QString readOnlyReason() const override { return sql_.readOnlyReason(); }
    int schemaVersion() const override { return sql_.schemaVersion(); }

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
    // Why a class (every pupil, in it or not) cannot take a change; nothing when it can.
    using ClassRule = std::function<std::optional<QString>(const QList<Pupil> &)>;
    // Asks `refusal` of the class as it is, then makes `change`, in one write transaction.
    RegisterOutcome changeClass(const ClassRule &refusal,
                                const std::function<RegisterOutcome()> &change);
    // Every pupil, sorted by name, from the open connection (inside the caller's transaction,
    // if any).
    std::optional<QList<Pupil>> readPupils(QString *why);

    SqlConnection sql_;
};
