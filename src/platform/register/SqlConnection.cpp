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

// What went wrong, in the teacher's words, with what to do about it. The database's own text
// (English, and meant for whoever looks after the server) goes to the program's log only.
QString causeOf(const QSqlError &error, bool server)
{
    qWarning("class register: %s", qPrintable(error.text()));
    if (server) {
        const QString code = error.nativeErrorCode();
        const QString text = error.text();
        if (code == QLatin1String("3D000") || text.contains(QLatin1String("does not exist")))
            return QStringLiteral("sul server non c'è il database scritto in registro.conf: "
                                  "controlla il nome dopo \"dbname\".");
        if (code.startsWith(QLatin1String("28")) || text.contains(QLatin1String("authentication"))
            || text.contains(QLatin1String("pg_hba.conf")))
            return QStringLiteral("il server non fa entrare questo computer: chiedi a chi cura il "
                                  "server di permettere l'accesso.");
        if (code == QLatin1String("57014"))
            return QStringLiteral("il server ha impiegato troppo a rispondere: riprova tra poco.");
        if (code == QLatin1String("53100"))
            return QStringLiteral("il disco del server è pieno: avvisa chi cura il server.");
        if (code.startsWith(QLatin1String("42501")))
            return QStringLiteral("il server non permette di cambiare il registro: chiedi a chi "
                                  "cura il server i permessi che mancano.");
        return QStringLiteral("il server non risponde: controlla che sia acceso e che la rete "
                              "funzioni, poi riprova.");
    }
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 26: // SQLITE_NOTADB
        return QStringLiteral("registro.db non è un registro: forse è stato sostituito o "
                              "rovinato. Rimetti al suo posto una copia di sicurezza.");
    case 11: // SQLITE_CORRUPT
        return QStringLiteral("registro.db è danneggiato. Rimetti al suo posto una copia di "
                              "sicurezza.");
    case 8: // SQLITE_READONLY
        return QStringLiteral("registro.db si può solo leggere: chiedi il permesso di scriverlo.");
    case 13: // SQLITE_FULL
        return QStringLiteral("il disco è pieno: libera un po' di spazio e riprova.");
    case 10: // SQLITE_IOERR
        return QStringLiteral("il disco non ha letto o scritto registro.db: controlla la chiavetta "
                              "o la cartella di rete e riprova.");
    case 3: // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QStringLiteral("il computer non permette di usare registro.db: chiedi il permesso "
                              "di leggerlo e scriverlo.");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("registro.db non si può aprire: controlla che la cartella della "
                              "classe sia raggiungibile e che registro.db sia un file.");
    default:
        return QStringLiteral("il database ha dato un errore inatteso (i particolari sono nel "
                              "registro degli errori del programma).");
    }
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
        const QString cause = causeOf(database.lastError(), postgres());
        return RegisterOutcome::failed(
            postgres() ? QStringLiteral("Il registro sul server non si può usare: %1").arg(cause)
                       : QStringLiteral("Il registro non si può aprire: %1").arg(cause));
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
    // A server that went away or restarted leaves the connection broken, which the driver does
    // not always tell: after any failure the next call connects anew.
    if (postgres())
        open_ = false;
    if (!postgres() && error.nativeErrorCode() == QLatin1String("5"))
        return RegisterOutcome::failed(
            QStringLiteral("%1: il file è occupato da un altro computer.").arg(what));
    return RegisterOutcome::failed(QStringLiteral("%1: %2").arg(what, causeOf(error, postgres())));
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
