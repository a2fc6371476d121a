#include "platform/register/SqlRegisterStore.h"

#include "register/PendingFile.h"
#include "register/PracticeJson.h"
#include "register/RegisterNames.h"
#include "register/RegisterOrder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

namespace {

// Waits for another copy of the program holding the file: a little less than the worker's
// time limit, so that a busy file is told as such rather than as no answer.
constexpr int kBusyTimeoutMs = 4000;
// A server that does not answer; a statement that takes too long.
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kStatementTimeoutMs = 4000;
// Serialises changes of the schema and of the class list among the copies sharing a server.
constexpr qint64 kClassLockKey = 0x4f70526567; // any constant of ours

constexpr int kMinPasswordLength = 6;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// The schema, version by version: migrations[i] takes a register from version i to i + 1.
// `%ID%` is the type of a key the database makes up.
const QList<QStringList> &migrations()
{
    static const QList<QStringList> steps{
        {
            QStringLiteral("CREATE TABLE pupils (id %ID%, name TEXT NOT NULL, "
                           "name_key TEXT NOT NULL, in_class INTEGER NOT NULL DEFAULT 1)"),
            // Two pupils in the class never share a name; one who left frees it.
            QStringLiteral("CREATE UNIQUE INDEX pupils_in_class_name ON pupils (name_key) "
                           "WHERE in_class = 1"),
            QStringLiteral(
                "CREATE TABLE practices (id TEXT PRIMARY KEY, "
                "pupil_id BIGINT NOT NULL REFERENCES pupils (id) ON DELETE CASCADE, "
                "started TEXT NOT NULL, ended TEXT NOT NULL, objective INTEGER NOT NULL, "
                "level INTEGER NOT NULL, operation_set INTEGER NOT NULL, "
                "exercises INTEGER NOT NULL, right_answers INTEGER NOT NULL, "
                "wrong_answers INTEGER NOT NULL, helps INTEGER NOT NULL, "
                "interventions INTEGER NOT NULL, total_seconds INTEGER NOT NULL, "
                "total_time TEXT NOT NULL, grade TEXT NOT NULL, completed INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX practices_pupil ON practices (pupil_id, started)"),
            QStringLiteral("CREATE TABLE practice_log (practice_id TEXT NOT NULL "
                           "REFERENCES practices (id) ON DELETE CASCADE, "
                           "line_no INTEGER NOT NULL, text TEXT NOT NULL, "
                           "PRIMARY KEY (practice_id, line_no))"),
            QStringLiteral("CREATE TABLE settings (id INTEGER PRIMARY KEY CHECK (id = 1), "
                           "password_hash TEXT, password_salt TEXT, password_iterations INTEGER)"),
            QStringLiteral("INSERT INTO settings (id) VALUES (1)"),
        },
    };
    return steps;
}

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashBytes);
}

// Takes as long whatever the first difference, so the time tells nothing of the hash.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// A practice's columns, in the order practiceAt() reads them.
constexpr char kPracticeColumns[]
    = "id, pupil_id, started, ended, objective, level, operation_set, exercises, right_answers, "
      "wrong_answers, helps, interventions, total_seconds, total_time, grade, completed";

PracticeRecord practiceAt(const QSqlQuery &query)
{
    PracticeRecord p;
    p.id = query.value(0).toString();
    p.pupilId = query.value(1).toLongLong();
    p.started = fromUtcText(query.value(2).toString());
    p.ended = fromUtcText(query.value(3).toString());
    p.objective = query.value(4).toInt();
    p.level = query.value(5).toInt();
    p.operationSet = query.value(6).toInt();
    p.exercises = query.value(7).toInt();
    p.right = query.value(8).toInt();
    p.wrong = query.value(9).toInt();
    p.helps = query.value(10).toInt();
    p.interventions = query.value(11).toInt();
    p.totalSeconds = query.value(12).toInt();
    p.totalTime = query.value(13).toString();
    p.grade = query.value(14).toString();
    p.completed = query.value(15).toInt() != 0;
    return p;
}

} // namespace

SqlRegisterStore::SqlRegisterStore(RegisterLocation location)
    : location_(std::move(location))
    , connectionName_(QStringLiteral("registro-") + QUuid::createUuid().toString(QUuid::Id128))
{ }

SqlRegisterStore::~SqlRegisterStore()
{
    close();
}

QSqlDatabase SqlRegisterStore::db() const
{
    return QSqlDatabase::database(connectionName_, false);
}

void SqlRegisterStore::close()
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

std::optional<QString> SqlRegisterStore::refusal()
{
    // The screens must never wait on a database: a call from their thread is a fault of the
    // program, refused before it can block.
    if (onMainThread()) {
        qCritical("the class register was called on the main thread");
        return QStringLiteral("Il registro non può essere usato dal thread delle schermate.");
    }
    if (!open_) {
        const RegisterOutcome opened = open();
        if (!opened.ok)
            return opened.reason;
    }
    return std::nullopt;
}

std::optional<QString> SqlRegisterStore::writeRefusal()
{
    if (auto why = refusal())
        return why;
    if (readOnly_)
        return readOnlyReason_;
    return std::nullopt;
}

RegisterOutcome SqlRegisterStore::open()
{
    if (onMainThread()) {
        qCritical("the class register was opened on the main thread");
        return RegisterOutcome::failed(
            QStringLiteral("Il registro non può essere usato dal thread delle schermate."));
    }
    if (open_)
        return {};
    if (location_.unusable)
        return RegisterOutcome::failed(*location_.unusable);
    RegisterOutcome connected = connect();
    if (connected.ok)
        connected = migrate();
    if (!connected.ok)
        close();
    return connected;
}

RegisterOutcome SqlRegisterStore::connect()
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

std::optional<int> SqlRegisterStore::storedVersion(QString *why)
{
    QSqlQuery query(db());
    const QString exists = postgres()
        ? QStringLiteral("SELECT count(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = ?")
        : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.prepare(exists);
    query.addBindValue(QStringLiteral("register_version"));
    if (!query.exec() || !query.next()) {
        *why = failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        return std::nullopt;
    }
    if (query.value(0).toInt() == 0)
        return 0;
    QSqlQuery version(db());
    if (!version.exec(QStringLiteral("SELECT max(version) FROM register_version"))
        || !version.next()) {
        *why = failure(version, QStringLiteral("Il registro non si può leggere")).reason;
        return std::nullopt;
    }
    return version.value(0).toInt();
}

RegisterOutcome SqlRegisterStore::migrate()
{
    QString why;
    std::optional<int> found = storedVersion(&why);
    if (!found)
        return RegisterOutcome::failed(why);
    if (*found == kRegisterSchemaVersion) {
        version_ = *found;
        return {};
    }
    if (*found < kRegisterSchemaVersion) {
        const RegisterOutcome migrated = inWriteTransaction([this, &why]() -> RegisterOutcome {
            // Another copy may have made the schema while this one waited for the lock.
            const std::optional<int> now = storedVersion(&why);
            if (!now)
                return RegisterOutcome::failed(why);
            const QString id = postgres()
                ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"); // ids never reused
            QSqlQuery query(db());
            if (*now == 0
                && !query.exec(QStringLiteral("CREATE TABLE register_version (version INTEGER "
                                              "NOT NULL)")))
                return failure(query, QStringLiteral("Il registro non si può creare"));
            for (int v = *now; v < kRegisterSchemaVersion; ++v) {
                for (QString statement : migrations().at(v)) {
                    if (!query.exec(statement.replace(QLatin1String("%ID%"), id)))
                        return failure(query, QStringLiteral("Il registro non si può creare"));
                }
            }
            if (*now >= kRegisterSchemaVersion)
                return {};
            query.exec(QStringLiteral("DELETE FROM register_version"));
            query.prepare(QStringLiteral("INSERT INTO register_version (version) VALUES (?)"));
            query.addBindValue(kRegisterSchemaVersion);
            if (!query.exec())
                return failure(query, QStringLiteral("Il registro non si può creare"));
            return {};
        });
        if (!migrated.ok)
            return migrated;
        found = storedVersion(&why);
        if (!found)
            return RegisterOutcome::failed(why);
    }
    version_ = *found;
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

RegisterOutcome SqlRegisterStore::failure(const QSqlQuery &query, const QString &what)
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

RegisterOutcome SqlRegisterStore::write(const std::function<RegisterOutcome()> &body)
{
    if (auto why = writeRefusal())
        return RegisterOutcome::failed(*why);
    return inWriteTransaction(body);
}

RegisterOutcome SqlRegisterStore::inWriteTransaction(const std::function<RegisterOutcome()> &body)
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

std::optional<QList<Pupil>> SqlRegisterStore::readPupils(QString *why)
{
    QSqlQuery query(db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, in_class FROM pupils"))) {
        if (why)
            *why = failure(query, QStringLiteral("La classe non si può leggere")).reason;
        return std::nullopt;
    }
    QList<Pupil> pupils;
    while (query.next())
        pupils << Pupil{query.value(0).toLongLong(), query.value(1).toString(),
                        query.value(2).toInt() != 0};
    sortByName(pupils);
    return pupils;
}

std::optional<QList<Pupil>> SqlRegisterStore::pupils(QString *why)
{
    if (auto refused = refusal()) {
        if (why)
            *why = *refused;
        return std::nullopt;
    }
    return readPupils(why);
}

RegisterOutcome SqlRegisterStore::addPupil(const QString &typed, qint64 *newId)
{
    const QString name = normalisedName(typed);
    return write([&]() -> RegisterOutcome {
        QString why;
        const auto present = readPupils(&why);
        if (!present)
            return RegisterOutcome::failed(why);
        if (auto refused = refusalToAdd(name, *present))
            return RegisterOutcome::failed(*refused);
        QSqlQuery query(db());
        query.prepare(QStringLiteral("INSERT INTO pupils (name, name_key, in_class) "
                                     "VALUES (?, ?, 1) RETURNING id"));
        query.addBindValue(name);
        query.addBindValue(nameKey(name));
        if (!query.exec() || !query.next())
            return failure(query, QStringLiteral("L'alunno non si può aggiungere"));
        if (newId)
            *newId = query.value(0).toLongLong();
        return {};
    });
}

RegisterOutcome SqlRegisterStore::renamePupil(qint64 pupilId, const QString &typed)
{
    const QString name = normalisedName(typed);
    return write([&]() -> RegisterOutcome {
        QString why;
        const auto present = readPupils(&why);
        if (!present)
            return RegisterOutcome::failed(why);
        if (auto refused = refusalToRename(pupilId, name, *present))
            return RegisterOutcome::failed(*refused);
        QSqlQuery query(db());
        query.prepare(QStringLiteral("UPDATE pupils SET name = ?, name_key = ? WHERE id = ?"));
        query.addBindValue(name);
        query.addBindValue(nameKey(name));
        query.addBindValue(pupilId);
        if (!query.exec())
            return failure(query, QStringLiteral("L'alunno non si può rinominare"));
        if (query.numRowsAffected() != 1)
            return RegisterOutcome::failed(QStringLiteral("L'alunno non è più nel registro."));
        return {};
    });
}

RegisterOutcome SqlRegisterStore::removePupil(qint64 pupilId, bool deleteRecords)
{
    return write([&]() -> RegisterOutcome {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT count(*) FROM practices WHERE pupil_id = ?"));
        query.addBindValue(pupilId);
        if (!query.exec() || !query.next())
            return failure(query, QStringLiteral("L'alunno non si può togliere"));
        const bool hasRecords = query.value(0).toLongLong() > 0;
        QStringList statements;
        if (deleteRecords || !hasRecords) {
            // Everything of the pupil goes, the name too (secure_delete overwrites it).
            statements = {QStringLiteral("DELETE FROM practice_log WHERE practice_id IN "
                                         "(SELECT id FROM practices WHERE pupil_id = ?)"),
                          QStringLiteral("DELETE FROM practices WHERE pupil_id = ?"),
                          QStringLiteral("DELETE FROM pupils WHERE id = ?")};
        } else {
            statements = {QStringLiteral("UPDATE pupils SET in_class = 0 WHERE id = ?")};
        }
        for (const QString &statement : statements) {
            query.prepare(statement);
            query.addBindValue(pupilId);
            if (!query.exec())
                return failure(query, QStringLiteral("L'alunno non si può togliere"));
        }
        return {};
    });
}

RegisterOutcome SqlRegisterStore::record(const PracticeRecord &p)
{
    return write([&]() -> RegisterOutcome {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT count(*) FROM pupils WHERE id = ?"));
        query.addBindValue(p.pupilId);
        if (!query.exec() || !query.next())
            return failure(query, QStringLiteral("La prova non si può registrare"));
        // The teacher deleted the pupil and every record of theirs meanwhile: so goes this one.
        if (query.value(0).toLongLong() == 0)
            return {};
        query.prepare(QStringLiteral(
            "INSERT INTO practices (id, pupil_id, started, ended, objective, level, "
            "operation_set, exercises, right_answers, wrong_answers, helps, interventions, "
            "total_seconds, total_time, grade, completed) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
        for (const QVariant &v :
             {QVariant(p.id), QVariant(p.pupilId), QVariant(utcText(p.started)),
              QVariant(utcText(p.ended)), QVariant(p.objective), QVariant(p.level),
              QVariant(p.operationSet), QVariant(p.exercises), QVariant(p.right), QVariant(p.wrong),
              QVariant(p.helps), QVariant(p.interventions), QVariant(p.totalSeconds),
              QVariant(p.totalTime), QVariant(p.grade), QVariant(p.completed ? 1 : 0)})
            query.addBindValue(v);
        if (!query.exec())
            return failure(query, QStringLiteral("La prova non si può registrare"));
        // Sent before: stored once, as it was.
        if (query.numRowsAffected() == 0)
            return {};
        query.prepare(QStringLiteral(
            "INSERT INTO practice_log (practice_id, line_no, text) VALUES (?, ?, ?)"));
        for (int i = 0; i < p.logLines.size(); ++i) {
            query.addBindValue(p.id);
            query.addBindValue(i + 1);
            query.addBindValue(p.logLines.at(i));
            if (!query.exec())
                return failure(query, QStringLiteral("La prova non si può registrare"));
        }
        return {};
    });
}

std::optional<QString>
SqlRegisterStore::inReadTransaction(const std::function<std::optional<QString>()> &body)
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

ClassTable SqlRegisterStore::classTable()
{
    ClassTable table;
    table.unreadable = inReadTransaction([&]() -> std::optional<QString> {
        QString why;
        const auto pupils = readPupils(&why);
        if (!pupils)
            return why;
        // Of each practice only what the table is made of: the whole of a full class's
        // practices is read at every look at the class.
        QSqlQuery query(db());
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("SELECT pupil_id, objective, started, id, grade FROM practices")))
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        QList<PracticeRecord> practices;
        while (query.next()) {
            PracticeRecord p;
            p.pupilId = query.value(0).toLongLong();
            p.objective = query.value(1).toInt();
            p.started = fromUtcText(query.value(2).toString());
            p.id = query.value(3).toString();
            p.grade = query.value(4).toString();
            practices << p;
        }
        table = classTableOf(*pupils, practices);
        return std::nullopt;
    });
    if (table.unreadable)
        table.rows.clear();
    return table;
}

PupilHistory SqlRegisterStore::history(qint64 pupilId)
{
    PupilHistory history;
    history.pupil.id = pupilId;
    history.pupil.inClass = false;
    history.unreadable = inReadTransaction([&]() -> std::optional<QString> {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT name, in_class FROM pupils WHERE id = ?"));
        query.addBindValue(pupilId);
        if (!query.exec())
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        if (!query.next())
            return QStringLiteral("L'alunno non è più nel registro.");
        history.pupil.name = query.value(0).toString();
        history.pupil.inClass = query.value(1).toInt() != 0;
        query.prepare(QStringLiteral("SELECT %1 FROM practices WHERE pupil_id = ?")
                          .arg(QLatin1String(kPracticeColumns)));
        query.addBindValue(pupilId);
        if (!query.exec())
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        while (query.next())
            history.practices << practiceAt(query);
        // Newest first.
        std::sort(
            history.practices.begin(), history.practices.end(),
            [](const PracticeRecord &a, const PracticeRecord &b) { return startedBefore(b, a); });
        return std::nullopt;
    });
    if (history.unreadable)
        history.practices.clear();
    return history;
}

std::optional<QStringList> SqlRegisterStore::logLines(const QString &practiceId)
{
    std::optional<QStringList> lines;
    const auto why = inReadTransaction([&]() -> std::optional<QString> {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT count(*) FROM practices WHERE id = ?"));
        query.addBindValue(practiceId);
        if (!query.exec() || !query.next())
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        if (query.value(0).toLongLong() == 0)
            return QStringLiteral("La prova non è più nel registro.");
        query.prepare(
            QStringLiteral("SELECT text FROM practice_log WHERE practice_id = ? ORDER BY line_no"));
        query.addBindValue(practiceId);
        if (!query.exec())
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        lines.emplace();
        while (query.next())
            *lines << query.value(0).toString();
        return std::nullopt;
    });
    if (why)
        return std::nullopt;
    return lines;
}

RegisterContents SqlRegisterStore::everything()
{
    RegisterContents contents;
    contents.unreadable = inReadTransaction([&]() -> std::optional<QString> {
        QString why;
        auto pupils = readPupils(&why);
        if (!pupils)
            return why;
        contents.pupils = std::move(*pupils);
        QSqlQuery query(db());
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("SELECT %1 FROM practices").arg(QLatin1String(kPracticeColumns))))
            return failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        while (query.next())
            contents.practices << practiceAt(query);
        std::sort(contents.practices.begin(), contents.practices.end(), startedBefore);
        return std::nullopt;
    });
    if (contents.unreadable) {
        contents.pupils.clear();
        contents.practices.clear();
    }
    return contents;
}

RegisterSize SqlRegisterStore::size()
{
    RegisterSize size;
    if (auto refused = refusal()) {
        size.unreadable = refused;
        return size;
    }
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral(
            "SELECT (SELECT count(*) FROM pupils), (SELECT count(*) FROM practices)"))
        || !query.next()) {
        size.unreadable = failure(query, QStringLiteral("Il registro non si può leggere")).reason;
        return size;
    }
    size.pupils = query.value(0).toInt();
    size.practices = query.value(1).toInt();
    return size;
}

RegisterOutcome SqlRegisterStore::deleteEverything()
{
    return write([&]() -> RegisterOutcome {
        // The log first, then what it refers to; secure_delete overwrites it all. The key
        // counters go on, so that a late record of a deleted pupil never finds a new one.
        QSqlQuery query(db());
        for (const char *table : {"practice_log", "practices", "pupils"}) {
            if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
                return failure(query, QStringLiteral("Il registro non si può cancellare"));
        }
        return {};
    });
}

std::optional<bool> SqlRegisterStore::hasPassword()
{
    if (refusal())
        return std::nullopt;
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("SELECT password_hash FROM settings WHERE id = 1")))
        return std::nullopt;
    return query.next() && !query.value(0).isNull() && !query.value(0).toString().isEmpty();
}

RegisterOutcome SqlRegisterStore::setPassword(const QString &password)
{
    if (auto why = writeRefusal())
        return RegisterOutcome::failed(*why);
    if (password.size() < kMinPasswordLength)
        return RegisterOutcome::failed(
            QStringLiteral("La password deve avere almeno %1 caratteri.").arg(kMinPasswordLength));
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    // The slow part, before the transaction, which it would hold up.
    const QByteArray hash = derive(password, salt, kPasswordIterations);
    return inWriteTransaction([&]() -> RegisterOutcome {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("UPDATE settings SET password_hash = ?, password_salt = ?, "
                                     "password_iterations = ? WHERE id = 1"));
        query.addBindValue(QString::fromLatin1(hash.toBase64()));
        query.addBindValue(QString::fromLatin1(salt.toBase64()));
        query.addBindValue(kPasswordIterations);
        if (!query.exec())
            return failure(query, QStringLiteral("La password non si può salvare"));
        return {};
    });
}

bool SqlRegisterStore::checkPassword(const QString &password)
{
    if (refusal())
        return false;
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("SELECT password_hash, password_salt, password_iterations "
                                   "FROM settings WHERE id = 1"))
        || !query.next() || query.value(0).isNull())
        return false;
    const QByteArray hash = QByteArray::fromBase64(query.value(0).toString().toLatin1());
    const QByteArray salt = QByteArray::fromBase64(query.value(1).toString().toLatin1());
    const int iterations = query.value(2).toInt();
    query.finish();
    if (hash.isEmpty() || salt.isEmpty() || iterations <= 0)
        return false;
    return sameBytes(derive(password, salt, iterations), hash);
}

RegisterOutcome SqlRegisterStore::clearPassword()
{
    return write([&]() -> RegisterOutcome {
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("UPDATE settings SET password_hash = NULL, "
                                       "password_salt = NULL, password_iterations = NULL "
                                       "WHERE id = 1")))
            return failure(query, QStringLiteral("La password non si può cancellare"));
        return {};
    });
}

extern "C" Q_DECL_EXPORT RegisterStore *
operazioniMakeRegisterStore(const RegisterLocation &location)
{
    return new SqlRegisterStore(location);
}
