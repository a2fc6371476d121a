#pragma once

#include "register/RegisterLocation.h"
#include "register/RegisterTypes.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class QSqlQuery;

// One register's Qt SQL connection: an SQLite file (rollback journal, since a class folder may
// be a network share; every write flushed; deleted data overwritten; a busy time-out so that
// copies of the program sharing the file wait for each other) or a PostgreSQL server, its schema
// brought up to date when it opens. It belongs to the thread that opened it, never the screens'.
class SqlConnection
{
public:
    explicit SqlConnection(RegisterLocation location);
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    // Connects, and creates or migrates the schema. A register of a newer schema is opened
    // read-only (readOnly(), readOnlyReason()).
    RegisterOutcome open();
    bool readOnly() const { return readOnly_; }
    QString readOnlyReason() const { return readOnlyReason_; }
    int schemaVersion() const { return version_; }

    bool postgres() const { return location_.kind == RegisterLocation::Kind::PostgreSQL; }
    QSqlDatabase db() const;

    // Why a call cannot go on: made on the main thread, or the register cannot be opened (it is
    // opened here when it is not yet, or was closed by a failure).
    std::optional<QString> refusal();
    // The same for a change, which a read-only register refuses too.
    std::optional<QString> writeRefusal();
    // Runs `body` in one write transaction; anything failing rolls it all back.
    RegisterOutcome inWriteTransaction(const std::function<RegisterOutcome()> &body);
    // The same, once the register is known to take changes (writeRefusal()).
    RegisterOutcome write(const std::function<RegisterOutcome()> &body);
    // Runs `body` in one read transaction, so that its queries see one state of the register;
    // a register that refuses to be read says why instead.
    std::optional<QString> read(const std::function<std::optional<QString>()> &body);
    // The query's error as a reason; a lost server connection is closed, to be made anew.
    RegisterOutcome failure(const QSqlQuery &query, const QString &what);

private:
    RegisterOutcome connect();
    void close();

    RegisterLocation location_;
    QString connectionName_;
    bool open_ = false;
    bool readOnly_ = false;
    QString readOnlyReason_;
    int version_ = 0;
};
