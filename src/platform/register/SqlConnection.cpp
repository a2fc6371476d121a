#include "platform/register/SqlConnection.h"

#include "platform/register/SqlSchema.h"
#include "system/AtomicFile.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {

// Waits for another copy of the program holding the file: a little less than the worker's
// time limit, so that a busy file is told as such rather than as no answer.
constexpr int kBusyTimeoutMs = 4000;
// A server that does not answer; a statement that takes too long.
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kStatementTimeoutMs = 4000;
// Serialises changes of the schema and of the class list among the copies sharing a server.
constexpr qint64 kClassLockKey = 0x4f70526567; // any constant of ours

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

QString mainThreadRefusal()
{
    return QStringLiteral("Il registro non può essere usato dal thread delle schermate.");
}

} // namespace

SqlConnection::SqlConnection(RegisterLocation location)
    : location_(std::move(location))
    , connectionName_(QStringLiteral("registro-") + QUuid::createUuid().toString(QUuid::Id128))
{ }

SqlConnection::~SqlConnection()
{
    close();
}

QSqlDatabase SqlConnection::db() const
{
    return QSqlDatabase::database(connectionName_, false);
}

void SqlConnection::close()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase database = db();
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    open_ = false;
}

std::optional<QString> SqlConnection::refusal()
{
    // The screens must never wait on a database: a call from their thread is a fault of the
    // program, refused before it can block.
    if (onMainThread()) {
        qCritical("the class register was called on the main thread");
        return mainThreadRefusal();
    }
    if (!open_) {
        const RegisterOutcome opened = open();
        if (!opened.ok)
            return opened.reason;
    }
    return std::nullopt;
}

std::optional<QString> SqlConnection::writeRefusal()
{
    if (auto why = refusal())
        return why;
    if (readOnly_)
        return readOnlyReason_;
    return std::nullopt;
}

RegisterOutcome SqlConnection::open()
{
    if (onMainThread()) {
        qCritical("the class register was opened on the main thread");
        return RegisterOutcome::failed(mainThreadRefusal());
    }
    if (open_)
        return {};
    if (location_.unusable)
        return RegisterOutcome::failed(*location_.unusable);
    RegisterOutcome connected = connect();
    if (connected.ok)
        connected = updateSchema(*this, &version_);
    if (!connected.ok) {
        close();
        return connected;
    }
    if (version_ > kRegisterSchemaVersion) {
        // Read, never altered: this program does not know what the newer version keeps.
        readOnly_ = true;
        readOnlyReason_ = QStringLiteral(
            "Il registro è stato scritto da una versione più recente del programma: si può "
            "leggere ma non modificare. Aggiornare il programma su questo computer.");
        QSqlQuery query(db());
        query.exec(postgres() ? QStringLiteral("SET default_transaction_read_only = on")
                              : QStringLiteral("PRAGMA query_only = ON"));
    }
    return {};
}

RegisterOutcome SqlConnection::connect()
{
    close();
    readOnly_ = false;
    readOnlyReason_.clear();
    const QString driver = postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, connectionName_);
    if (!database.isValid()) {
        return RegisterOutcome::failed(
            postgres()
                ? QStringLiteral("Manca il driver PostgreSQL di Qt (pacchetto "
                                 "libqt6sql6-psql): il registro sul server non si può usare.")
                : QStringLiteral("Manca il driver SQLite di Qt (pacchetto "
                                 "libqt6sql6-sqlite): il registro non si può usare."));
    }
    if (postgres()) {
        QList<QPair<QString, QString>> options = location_.options;
        const auto has = [&options](const char *key) {
            return std::any_of(options.begin(), options.end(),
                               [key](const auto &o) { return o.first == QLatin1String(key); });
        };
        if (!has("connect_timeout"))
            options.append(
                {QStringLiteral("connect_timeout"), QString::number(kConnectTimeoutSeconds)});
        if (!has("application_name"))
            options.append({QStringLiteral("application_name"), QStringLiteral("operazioni")});
        database.setConnectOptions(connectionString(options));
    } else {
        // Made here first, so that it is private to the teacher from its first byte; SQLite
        // gives its journal the same permissions.
        QString why;
        if (!createRegisterFile(location_.path, &why))
            return RegisterOutcome::failed(
                QStringLiteral("Il registro %1 non si può creare: %2").arg(location_.path, why));
        database.setDatabaseName(location_.path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    if (!database.open()) {
        const QString error = database.lastError().text();
        return RegisterOutcome::failed(
            postgres() ? QStringLiteral("Il server del registro non risponde: %1").arg(error)
                       : QStringLiteral("Il registro non si può aprire: %1").arg(error));
    }
    open_ = true;
    const QStringList settings = postgres()
        ? QStringList{QStringLiteral("SET client_min_messages = warning"),
                      QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs)}
        : QStringList{QStringLiteral("PRAGMA journal_mode = DELETE"),
                      QStringLiteral("PRAGMA synchronous = FULL"),
                      QStringLiteral("PRAGMA secure_delete = ON"),
                      QStringLiteral("PRAGMA foreign_keys = ON")};
    for (const QString &statement : settings) {
        QSqlQuery query(database);
        if (!query.exec(statement))
            return failure(query, QStringLiteral("Il registro non si può preparare"));
    }
    return {};
}

RegisterOutcome SqlConnection::failure(const QSqlQuery &query, const QString &what)
{
    const QSqlError error = query.lastError();
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // A server that went away or restarted leaves the connection broken, which the driver does
    // not always tell: after any failure the next call connects anew.
    if (postgres())
        open_ = false;
    if (!postgres() && error.nativeErrorCode() == QLatin1String("5"))
        return RegisterOutcome::failed(
            QStringLiteral("%1: il file è occupato da un altro computer.").arg(what));
    return RegisterOutcome::failed(QStringLiteral("%1: %2").arg(what, text));
}

RegisterOutcome SqlConnection::write(const std::function<RegisterOutcome()> &body)
{
    if (auto why = writeRefusal())
        return RegisterOutcome::failed(*why);
    return inWriteTransaction(body);
}

RegisterOutcome SqlConnection::inWriteTransaction(const std::function<RegisterOutcome()> &body)
{
    QSqlQuery begin(db());
    // SQLite: the write lock at once, so two writers never deadlock upgrading their reads.
    if (!begin.exec(postgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return failure(begin, QStringLiteral("Il registro non si può scrivere"));
    if (postgres()) {
        QSqlQuery lock(db());
        lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        lock.addBindValue(kClassLockKey);
        if (!lock.exec()) {
            const RegisterOutcome failed
                = failure(lock, QStringLiteral("Il registro non si può scrivere"));
            QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
            return failed;
        }
    }
    RegisterOutcome outcome = body();
    QSqlQuery end(db());
    if (outcome.ok && !end.exec(QStringLiteral("COMMIT")))
        outcome = failure(end, QStringLiteral("Il registro non si può scrivere"));
    if (!outcome.ok)
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
    return outcome;
}

std::optional<QString> SqlConnection::read(const std::function<std::optional<QString>()> &body)
{
    if (auto refused = refusal())
        return refused;
    QSqlQuery begin(db());
    // PostgreSQL's default gives each statement its own snapshot; SQLite's read transaction
    // holds one until its end.
    if (!begin.exec(postgres() ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                               : QStringLiteral("BEGIN")))
        return failure(begin, QStringLiteral("Il registro non si può leggere")).reason;
    std::optional<QString> why = body();
    QSqlQuery end(db());
    if (!end.exec(QStringLiteral("COMMIT")) && !why)
        why = failure(end, QStringLiteral("Il registro non si può leggere")).reason;
    if (why)
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
    return why;
}
