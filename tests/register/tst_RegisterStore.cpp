/*
 * Tests the register store against two backends: a SQLite file and a PostgreSQL database on a
 * private server made for the run. Each data-driven test runs once per backend through backends(),
 * and FRESH_REGISTER gives it an empty register of that row's kind. Store calls go through
 * worker_, a StoreThread that runs a lambda and hands back its result; refusedOnMainThread calls
 * the store directly only to see it refuse. rawQuery reads the register with plain SQL over a
 * separate connection to check what the store really wrote, and fillClass builds a known class
 * that the reading tests compare against.
 */
#include "PrivatePostgres.h"
#include "RawConnection.h"
#include "RegisterFixtures.h"
#include "StoreThread.h"

#include "platform/register/SqlSchema.h"
#include "register/PracticeJson.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QVariant>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestRegisterStore : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the whole run: loads the store factory and starts the private server.
    void initTestCase();
    void init();

    void schemaCreatedOnce_data() { backends(); }
    void schemaCreatedOnce();
    void newerVersionOpenedReadOnly_data() { backends(); }
    void newerVersionOpenedReadOnly();
    void recordStoredOnce_data() { backends(); }
    void recordStoredOnce();
    void names_data() { backends(); }
    void names();
    void renameKeepsHistory_data() { backends(); }
    void renameKeepsHistory();
    void removePupil_data() { backends(); }
    void removePupil();
    void password_data() { backends(); }
    void password();
    void classTable_data() { backends(); }
    void classTable();
    void historyAndLogLines_data() { backends(); }
    void historyAndLogLines();
    void everythingAndSize_data() { backends(); }
    void everythingAndSize();
    void deleteEverything_data() { backends(); }
    void deleteEverything();

    void sqliteFileSettings();
    void unreachableServer();
    void malformedConfiguration();
    void unusableFileSaysWhyInItalian_data();
    void unusableFileSaysWhyInItalian();
    void refusedOnMainThread();

private:
    // Adds the "server" column, false for SQLite and true for PostgreSQL, so each test whose _data
    // calls it runs twice.
    void backends();
    // A new empty register of this row's kind.
    RegisterLocation freshRegister();
    // Opens a store on the worker; null when open() fails, so the caller's QVERIFY(store) fails.
    Store open(const RegisterLocation &location);
    // Plain SQL into the register, as another program would write it.
    QVariant rawQuery(const RegisterLocation &location, const QString &sql);
    // A class of known practices: see fillClass().
    struct Class
    {
        // Ids handed back by addPupil, filled in by fillClass.
        qint64 anna = 0, bruno = 0, carla = 0, dario = 0;
        QList<PracticeRecord> practices; // as recorded
    };
    Class fillClass(RegisterStore &store);

    // The factory from the register module; null until initTestCase has loaded it.
    MakeRegisterStore make_ = nullptr;
    std::unique_ptr<PrivatePostgres> server_;
    std::unique_ptr<QTemporaryDir> dir_;
    // The one thread every store in these tests is opened, used and destroyed on.
    StoreThread worker_;
    // Counts the SQLite files made, so each fresh register gets its own file name.
    int files_ = 0;
};

void TestRegisterStore::initTestCase()
{
    // A failure inside initTestCase stops every test, so a module that cannot load is reported
    // once, and not as a null call in each test.
    make_ = registerModule();
    QVERIFY2(make_, "the register module does not load");
    // One server for the whole run; each PostgreSQL row then takes a new database from it, so rows
    // never see each other's data.
    server_ = std::make_unique<PrivatePostgres>();
}

void TestRegisterStore::init()
{
    // A new temporary folder before each test, so SQLite files and the folder-as-file cases start
    // from nothing.
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestRegisterStore::backends()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

RegisterLocation TestRegisterStore::freshRegister()
{
    // Reads the row's column, so this works only when called from inside a data-driven test, as
    // FRESH_REGISTER does.
    QFETCH(bool, server);
    if (server) {
        // When the server reports a reason it cannot run, the location is left empty.
        if (!server_->unavailable().isEmpty())
            return {};
        return serverAt(server_->newDatabase());
    }
    // With files_ at 2, the next register is registro3.db in the current temporary folder.
    return sqliteAt(dir_->filePath(QStringLiteral("registro%1.db").arg(++files_)));
}

Store TestRegisterStore::open(const RegisterLocation &location)
{
    // The store is built on the main thread; only open() and later calls run on the worker.
    Store store(make_(location));
    const RegisterOutcome opened = worker_([&] { return store->open(); });
    // The reason goes to the test log, since the caller sees only a null store.
    if (!opened.ok)
        qWarning("open: %s", qPrintable(opened.reason));
    return opened.ok ? std::move(store) : nullptr;
}

QVariant TestRegisterStore::rawQuery(const RegisterLocation &location, const QString &sql)
{
    // Runs on the worker like the store itself, so raw connections and the store's connection live
    // on one thread.
    return worker_([&] {
        QVariant result;
        {
            // A connection named "raw", apart from the store's own, to read the register as
            // another program would.
            QSqlDatabase db = rawConnection(location, QStringLiteral("raw"));
            if (db.open()) {
                QSqlQuery query(db);
                // Only the first column of the first row is returned; if the connection does not
                // open, the query fails or no row comes back, the result is an invalid QVariant,
                // which schemaCreatedOnce uses to tell a missing table.
                if (query.exec(sql) && query.next())
                    result = query.value(0);
            }
            // The inner block ends the QSqlDatabase handle before removeDatabase; Qt warns when a
            // connection is removed while a handle to it still exists.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return result;
    });
}

// Declares `location` in the calling test: fetches the row's server flag, applies REQUIRE_POSTGRES
// to server rows, then makes an empty register.
#define FRESH_REGISTER(location)                                                                   \
    QFETCH(bool, server);                                                                          \
    if (server)                                                                                    \
        REQUIRE_POSTGRES(*server_);                                                                \
    const RegisterLocation location = freshRegister();

void TestRegisterStore::schemaCreatedOnce()
{
    FRESH_REGISTER(location);
    Store first = open(location);
    QVERIFY(first);
    QCOMPARE(first->schemaVersion(), kRegisterSchemaVersion);
    QVERIFY(!first->readOnly());
    // A brand new register answers with a count of zero, not with no answer.
    QCOMPARE(worker_([&] { return storedPracticeCount(*first); }), std::optional<int>(0));
    // Opening again finds the schema and leaves it alone.
    Store second = open(location);
    QVERIFY(second);
    // One version row after two opens: the second open did not write the schema again.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM register_version")).toInt(),
             1);
    // A count over a table that does not exist gives no row, so an invalid value names the missing
    // table.
    for (const char *table : {"pupils", "practices", "practice_log", "settings"})
        QVERIFY2(
            rawQuery(location, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
                .isValid(),
            table);
    // Both stores are destroyed on the worker, the thread that used their connections.
    worker_([&] {
        first.reset();
        second.reset();
    });
}

void TestRegisterStore::newerVersionOpenedReadOnly()
{
    FRESH_REGISTER(location);
    qint64 id = 0;
    Store store = open(location);
    QVERIFY(store);
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Luca"), &id); }).ok);
    worker_([&] { store.reset(); });
    // Raises the version one past what this program knows, as a newer program would have left it.
    rawQuery(
        location,
        QStringLiteral("UPDATE register_version SET version = %1").arg(kRegisterSchemaVersion + 1));

    Store newer = open(location);
    QVERIFY(newer);
    QVERIFY(newer->readOnly());
    QVERIFY(newer->readOnlyReason().contains(QStringLiteral("versione più recente")));
    const auto pupils = worker_([&] { return newer->pupils(nullptr); });
    QVERIFY(pupils);
    QCOMPARE(pupils->size(), 1);
    // Every write is refused with the same reason the store gives for being read-only.
    const RegisterOutcome added
        = worker_([&] { return newer->addPupil(QStringLiteral("Sara"), nullptr); });
    QVERIFY(!added.ok);
    QCOMPARE(added.reason, newer->readOnlyReason());
    QVERIFY(!worker_([&] { return newer->record(samplePractice(id)); }).ok);
    QVERIFY(!worker_([&] { return newer->clearPassword(); }).ok);
    // The teacher reads it all, and deletes nothing.
    const ClassTable table = worker_([&] { return newer->classTable(); });
    QVERIFY(!table.unreadable);
    QCOMPARE(table.rows.size(), 1);
    QVERIFY(!worker_([&] { return newer->everything(); }).unreadable);
    // Deleting everything is refused too, with the same read-only reason, while reading the table,
    // the contents and the size still work.
    QCOMPARE(worker_([&] { return newer->deleteEverything(); }).reason, newer->readOnlyReason());
    QCOMPARE(worker_([&] { return newer->size(); }).pupils, 1);
    worker_([&] { newer.reset(); });
    // After closing, the version and the single pupil are unchanged: the store neither lowered the
    // version nor added Sara.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT version FROM register_version")).toInt(),
             kRegisterSchemaVersion + 1);
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM pupils")).toInt(), 1);
}

void TestRegisterStore::recordStoredOnce()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    qint64 id = 0;
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Luca"), &id); }).ok);
    const PracticeRecord practice = samplePractice(id);
    QVERIFY(worker_([&] { return store->record(practice); }).ok);
    // Sent again (the answer was lost), even changed: the first stays, alone.
    PracticeRecord again = practice;
    again.right = 1;
    again.logLines = {QStringLiteral("altro")};
    QVERIFY(worker_([&] { return store->record(again); }).ok);
    QVERIFY(worker_([&] { return store->record(practice); }).ok);

    // Two resends with the same id, one of them changed, still leave a single stored practice.
    QCOMPARE(worker_([&] { return storedPracticeCount(*store); }), std::optional<int>(1));
    const auto stored = worker_([&] { return storedPractices(*store, id); });
    QVERIFY(stored);
    QCOMPARE(stored->size(), 1);
    const PracticeRecord &back = stored->first();
    QCOMPARE(back.id, practice.id);
    QCOMPARE(back.started, practice.started);
    QCOMPARE(back.ended, practice.ended);
    QCOMPARE(back.right, 17);
    QCOMPARE(back.helps, 1);
    QCOMPARE(back.interventions, 2);
    QCOMPARE(back.totalTime, practice.totalTime);
    QCOMPARE(back.completed, true);
    QCOMPARE(back.logLines, practice.logLines);
    // Every field, each in its own column.
    QCOMPARE(practiceToJson(back), practiceToJson(practice));
    // The start is stored as UTC text with milliseconds and a trailing Z.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT started FROM practices")).toString(),
             QStringLiteral("2026-03-02T08:15:00.250Z"));
    // Each field in the column registers made by earlier programs keep it in.
    QCOMPARE(
        rawQuery(location,
                 QStringLiteral("SELECT pupil_id || ' ' || ended || ' ' || objective || ' ' || "
                                "level || ' ' || operation_set || ' ' || exercises || ' ' || "
                                "right_answers || ' ' || wrong_answers || ' ' || helps || "
                                "' ' || interventions || ' ' || total_seconds || ' ' || "
                                "total_time || ' ' || grade || ' ' || completed "
                                "FROM practices"))
            .toString(),
        QStringLiteral("%1 2026-03-02T08:21:52.250Z 3 2 5 20 17 4 1 2 412 6' 52\" Buono 1")
            .arg(id));
    // Twenty log rows, the count the first send's lines give; the changed resend's single line
    // "altro" added none.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM practice_log")).toInt(), 20);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::names()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    const auto add = [&](const QString &name) {
        // The worker lambda captures `name` by reference, which holds because worker_ returns only
        // after the lambda has run.
        return worker_([&] { return store->addPupil(name, nullptr); });
    };
    // A quote, semicolons and a comment marker: the name must come back exactly as text, and the
    // pupils table must still be there with its rows.
    const QString tricky = QStringLiteral("O'Brien; DROP TABLE pupils; -- \"Bobby\"");
    QVERIFY(add(QStringLiteral("  Zoë   Nicolò ")).ok);
    QVERIFY(add(tricky).ok);
    QVERIFY(add(QString(40, u'x')).ok);
    QCOMPARE(add(QString(41, u'y')).reason,
             QStringLiteral("Il nome è troppo lungo: al massimo 40 caratteri."));
    // The duplicate check ignores case and accents' capitals alike, and the reason quotes the
    // spelling already stored.
    QCOMPARE(add(QStringLiteral("ZOË NICOLÒ")).reason,
             QStringLiteral("Nella classe c'è già un alunno di nome Zoë Nicolò."));
    // Three names were accepted above, so Alunno 4 to Alunno 40 (37 more) bring the class to
    // exactly 40, and the next is refused by the class limit.
    for (int i = 4; i <= 40; ++i)
        QVERIFY(add(QStringLiteral("Alunno %1").arg(i)).ok);
    QCOMPARE(add(QStringLiteral("Quarantunesimo")).reason,
             QStringLiteral("La classe ha già 40 alunni: non se ne possono aggiungere altri."));

    const auto pupils = worker_([&] { return store->pupils(nullptr); });
    QVERIFY(pupils);
    QCOMPARE(pupils->size(), 40);
    QStringList names;
    for (const Pupil &p : *pupils)
        names << p.name;
    QVERIFY(names.contains(tricky));
    QVERIFY(names.contains(QStringLiteral("Zoë Nicolò")));
    // "Alunno 10" comes first since digits compare as text: "1" sorts before "4", and "A" before
    // "O", "x" and "Z".
    QCOMPARE(names.first(), QStringLiteral("Alunno 10")); // sorted by name
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM pupils")).toInt(), 40);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::renameKeepsHistory()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    qint64 luca = 0, sara = 0;
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Luca"), &luca); }).ok);
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Sara"), &sara); }).ok);
    QVERIFY(worker_([&] { return store->record(samplePractice(luca)); }).ok);
    // Renaming to another pupil's name in other capitals is refused, and the reason gives the
    // stored spelling "Sara".
    QCOMPARE(worker_([&] { return store->renamePupil(luca, QStringLiteral("sara")); }).reason,
             QStringLiteral("Nella classe c'è già un alunno di nome Sara."));
    QVERIFY(worker_([&] { return store->renamePupil(luca, QStringLiteral("Luca Bianchi")); }).ok);
    // A change of capitals alone is allowed, since the only name it matches is the pupil's own.
    QVERIFY(worker_([&] { return store->renamePupil(luca, QStringLiteral("LUCA BIANCHI")); }).ok);
    QVERIFY(!worker_([&] { return store->renamePupil(999, QStringLiteral("Nessuno")); }).ok);
    const auto pupils = worker_([&] { return store->pupils(nullptr); });
    QVERIFY(pupils);
    // LUCA BIANCHI sorts before Sara and keeps Luca's id, so the practice recorded before both
    // renames is still his.
    QCOMPARE(pupils->first().name, QStringLiteral("LUCA BIANCHI"));
    QCOMPARE(pupils->first().id, luca);
    QCOMPARE(worker_([&] { return storedPractices(*store, luca); })->size(), 1);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::removePupil()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    qint64 kept = 0, deleted = 0, none = 0;
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Anna"), &kept); }).ok);
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Bruno"), &deleted); }).ok);
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Carla"), &none); }).ok);
    QVERIFY(worker_([&] { return store->record(samplePractice(kept)); }).ok);
    QVERIFY(worker_([&] { return store->record(samplePractice(deleted)); }).ok);
    QVERIFY(worker_([&] { return store->record(samplePractice(deleted)); }).ok);

    // The second argument says whether the pupil's records go too: Anna keeps hers, Bruno loses
    // his two, Carla has none to keep.
    QVERIFY(worker_([&] { return store->removePupil(kept, false); }).ok);
    QVERIFY(worker_([&] { return store->removePupil(deleted, true); }).ok);
    QVERIFY(worker_([&] { return store->removePupil(none, false); }).ok);

    const auto pupils = worker_([&] { return store->pupils(nullptr); });
    QVERIFY(pupils);
    // Bruno is gone with his records, and Carla, removed without records, leaves no row at all.
    QCOMPARE(pupils->size(), 1); // only Anna, listed apart with her records
    QCOMPARE(pupils->first().id, kept);
    QVERIFY(!pupils->first().inClass);
    QCOMPARE(worker_([&] { return storedPractices(*store, kept); })->size(), 1);
    QCOMPARE(worker_([&] { return storedPracticeCount(*store); }), std::optional<int>(1));
    // Only Anna's practice keeps its log rows; Bruno's two practices took theirs with them.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM practice_log")).toInt(), 20);
    // Her name is free again; a record of a deleted pupil that arrives late is not kept.
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("anna"), nullptr); }).ok);
    // Accepted but not stored: the practice count stays at one.
    QVERIFY(worker_([&] { return store->record(samplePractice(deleted)); }).ok);
    QCOMPARE(worker_([&] { return storedPracticeCount(*store); }), std::optional<int>(1));
    // Ids are never handed out again, so such a record never lands on another pupil.
    qint64 newest = 0;
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Dario"), &newest); }).ok);
    // The new id is above every id given before, even that of a pupil already deleted.
    QVERIFY(newest > none);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::password()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    // A new register has no password, and an empty string is not taken as a match.
    QCOMPARE(worker_([&] { return store->hasPassword(); }), std::optional<bool>(false));
    QVERIFY(!worker_([&] { return store->checkPassword(QString()); }));
    // "corta" has five characters, one fewer than needed.
    QCOMPARE(worker_([&] { return store->setPassword(QStringLiteral("corta")); }).reason,
             QStringLiteral("La password deve avere almeno 6 caratteri."));
    // Six characters are enough, an accented letter counting as one.
    QVERIFY(worker_([&] { return store->setPassword(QStringLiteral("maestè")); }).ok);
    QVERIFY(worker_([&] { return store->checkPassword(QStringLiteral("maestè")); }));
    // Spaces count as characters and are kept: "maestra e" and "Maestra è" do not match, so
    // accents and capitals both matter.
    QVERIFY(worker_([&] { return store->setPassword(QStringLiteral("maestra è")); }).ok);
    QCOMPARE(worker_([&] { return store->hasPassword(); }), std::optional<bool>(true));
    QVERIFY(worker_([&] { return store->checkPassword(QStringLiteral("maestra è")); }));
    QVERIFY(!worker_([&] { return store->checkPassword(QStringLiteral("maestra e")); }));
    QVERIFY(!worker_([&] { return store->checkPassword(QStringLiteral("Maestra è")); }));
    // Only a slow, salted hash is kept: never the password, never the same hash twice.
    const QString firstHash
        = rawQuery(location, QStringLiteral("SELECT password_hash FROM settings")).toString();
    QVERIFY(!firstHash.contains(QStringLiteral("maestra")));
    // At least 100000 iterations in the stored settings row.
    QVERIFY(rawQuery(location, QStringLiteral("SELECT password_iterations FROM settings")).toInt()
            >= 100000);
    // Setting the same password again stores a different hash, the sign of a new salt each time.
    QVERIFY(worker_([&] { return store->setPassword(QStringLiteral("maestra è")); }).ok);
    QVERIFY(rawQuery(location, QStringLiteral("SELECT password_hash FROM settings")).toString()
            != firstHash);
    // Another copy of the program, on another computer, checks the same password.
    Store other = open(location);
    QVERIFY(other);
    QVERIFY(worker_([&] { return other->checkPassword(QStringLiteral("maestra è")); }));
    QVERIFY(worker_([&] { return other->clearPassword(); }).ok);
    QCOMPARE(worker_([&] { return store->hasPassword(); }), std::optional<bool>(false));
    QVERIFY(!worker_([&] { return store->checkPassword(QStringLiteral("maestra è")); }));
    worker_([&] {
        store.reset();
        other.reset();
    });
}

namespace {

// A sample practice moved to objective `objective`, started at 9:00 UTC on `day` March 2026; it
// ends 300 + day seconds later, so day 5 ends at 9:05:05, and each day's end differs.
PracticeRecord dated(qint64 pupil, int objective, int day, const QString &grade)
{
    PracticeRecord p = samplePractice(pupil);
    p.objective = objective;
    p.started = QDateTime(QDate(2026, 3, day), QTime(9, 0), QTimeZone::utc());
    p.ended = p.started.addSecs(300 + day);
    p.grade = grade;
    // Log lines with a semicolon and quotes, so reading them back shows they are stored as text.
    p.logLines
        = {QStringLiteral("%1 giorno %2").arg(pupil).arg(day), QStringLiteral("fine; \"x\"")};
    return p;
}

} // namespace

// Anna: objective 1 on days 1, 2 and 5 (recorded out of order), objective 3 on day 4. Bruno:
// objective 6 on day 3. Carla: objective 1 on day 6, then taken off the class with her records
// kept. Dario: nothing.
TestRegisterStore::Class TestRegisterStore::fillClass(RegisterStore &store)
{
    Class c;
    worker_([&] {
        // Added in reverse name order, so ids grow from Dario to Anna; any list shown by name
        // proves sorting, not insertion order.
        store.addPupil(QStringLiteral("Dario"), &c.dario);
        store.addPupil(QStringLiteral("Carla"), &c.carla);
        store.addPupil(QStringLiteral("Bruno"), &c.bruno);
        store.addPupil(QStringLiteral("Anna"), &c.anna);
    });
    // Anna's three objective-1 practices are recorded as days 5, 1 then 2, so the newest is
    // neither the first nor the last recorded.
    c.practices = {dated(c.anna, 1, 5, QStringLiteral("OTTIMO")),
                   dated(c.anna, 1, 1, QStringLiteral("Non classificato")),
                   dated(c.anna, 3, 4, QStringLiteral("SUFFICIENTE")),
                   dated(c.anna, 1, 2, QStringLiteral("BUONO")),
                   dated(c.bruno, 6, 3, QStringLiteral("DISTINTO")),
                   dated(c.carla, 1, 6, QStringLiteral("BUONO"))};
    // Anna's day-2 practice is left incomplete; historyAndLogLines finds it third in her history.
    c.practices[3].completed = false;
    for (const PracticeRecord &p : c.practices) {
        // A refused practice only warns here; the tests' own comparisons then show what is
        // missing.
        if (!worker_([&] { return store.record(p); }).ok)
            qWarning("the fixture's practice was refused");
    }
    // Carla is taken off the class with her record kept, so she lists as having left.
    worker_([&] { store.removePupil(c.carla, false); });
    return c;
}

void TestRegisterStore::classTable()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    // An empty register gives an empty table, not an unreadable one.
    QVERIFY(worker_([&] { return store->classTable(); }).rows.isEmpty());
    const Class c = fillClass(*store);

    const ClassTable table = worker_([&] { return store->classTable(); });
    QVERIFY(!table.unreadable);
    QStringList order;
    for (const ClassRow &row : table.rows)
        order << row.pupil.name + (row.pupil.inClass ? QString() : QStringLiteral(" (via)"));
    // Pupils in the class by name, Dario included though he has no practice, then Carla who left.
    QCOMPARE(order,
             (QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Dario"),
                          QStringLiteral("Carla (via)")}));
    // Each cell as "count grade", empty where nothing was done.
    const auto cells = [&](int row) {
        QStringList out;
        for (const ObjectiveSummary &o : table.rows.at(row).objectives)
            out << (o.practices ? QStringLiteral("%1 %2").arg(o.practices).arg(o.latestGrade)
                                : o.latestGrade);
        return out;
    };
    // Anna's objective 1: three practices, the newest on day 5 graded OTTIMO; the incomplete day-2
    // one still counts.
    QCOMPARE(
        cells(0),
        (QStringList{QStringLiteral("3 OTTIMO"), {}, QStringLiteral("1 SUFFICIENTE"), {}, {}, {}}));
    QCOMPARE(cells(1), (QStringList{{}, {}, {}, {}, {}, QStringLiteral("1 DISTINTO")}));
    QCOMPARE(cells(2), (QStringList{{}, {}, {}, {}, {}, {}}));
    QCOMPARE(cells(3), (QStringList{QStringLiteral("1 BUONO"), {}, {}, {}, {}, {}}));
    QCOMPARE(table.rows.at(0).pupil.id, c.anna);

    // Two practices that started at the same moment: the later id is the newest, in the table
    // as in the history.
    PracticeRecord first = dated(c.dario, 2, 7, QStringLiteral("BUONO"));
    first.id = QStringLiteral("0-prima");
    PracticeRecord last = dated(c.dario, 2, 7, QStringLiteral("OTTIMO"));
    last.id = QStringLiteral("z-ultima");
    // The later id is recorded first, so neither recording order nor grade decides which is
    // newest.
    QVERIFY(worker_([&] { return store->record(last); }).ok);
    QVERIFY(worker_([&] { return store->record(first); }).ok);
    const ObjectiveSummary tie
        = worker_([&] { return store->classTable(); }).rows.at(2).objectives.at(1);
    QCOMPARE(tie.practices, 2);
    QCOMPARE(tie.latestGrade, QStringLiteral("OTTIMO"));
    // History puts the newest first, and with equal starts the later id "z-ultima" leads.
    QCOMPARE(worker_([&] { return store->history(c.dario); }).practices.first().id, last.id);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::historyAndLogLines()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    const Class c = fillClass(*store);

    const PupilHistory anna = worker_([&] { return store->history(c.anna); });
    QVERIFY(!anna.unreadable);
    QCOMPARE(anna.pupil.name, QStringLiteral("Anna"));
    QVERIFY(anna.pupil.inClass);
    QStringList days;
    for (const PracticeRecord &p : anna.practices) {
        days << QString::number(p.started.date().day());
        // History leaves log lines out; logLines() fetches them one practice at a time.
        QVERIFY(p.logLines.isEmpty()); // read one practice at a time
    }
    // Newest first across objectives: days 5, 4, 2, 1.
    QCOMPARE(days.join(u','), QStringLiteral("5,4,2,1"));
    // Every field comes back, in UTC.
    const PracticeRecord &second = anna.practices.at(2);
    QCOMPARE(second.id, c.practices.at(3).id);
    QCOMPARE(second.started, c.practices.at(3).started);
    QCOMPARE(second.ended, c.practices.at(3).ended);
    QCOMPARE(second.grade, QStringLiteral("BUONO"));
    QVERIFY(!second.completed);
    QCOMPARE(second.totalTime, c.practices.at(3).totalTime);
    QCOMPARE(second.helps, 1);

    const PupilHistory carla = worker_([&] { return store->history(c.carla); });
    QVERIFY(!carla.pupil.inClass);
    QCOMPARE(carla.practices.size(), 1);
    QVERIFY(worker_([&] { return store->history(c.dario); }).practices.isEmpty());
    // An unknown pupil comes back marked unreadable, but with the asked id kept.
    const PupilHistory nobody = worker_([&] { return store->history(9999); });
    QVERIFY(nobody.unreadable);
    QCOMPARE(nobody.pupil.id, 9999);

    const auto lines = worker_([&] { return store->logLines(second.id); });
    QCOMPARE(lines, std::optional<QStringList>(c.practices.at(3).logLines));
    // An unknown practice id gives no answer at all, not an empty list.
    QCOMPARE(worker_([&] { return store->logLines(QStringLiteral("nessuna")); }),
             std::optional<QStringList>());
    worker_([&] { store.reset(); });
}

void TestRegisterStore::everythingAndSize()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    const Class c = fillClass(*store);

    const RegisterContents all = worker_([&] { return store->everything(); });
    QVERIFY(!all.unreadable);
    QStringList pupils;
    for (const Pupil &p : all.pupils)
        pupils << p.name;
    // Everything lists every pupil by name, Carla who left included.
    QCOMPARE(pupils.join(u','), QStringLiteral("Anna,Bruno,Carla,Dario")); // Carla who left too
    QStringList practices;
    for (const PracticeRecord &p : all.practices) {
        practices << QStringLiteral("%1/%2").arg(p.pupilId).arg(p.started.date().day());
        QVERIFY(p.logLines.isEmpty());
    }
    const auto at
        = [](qint64 pupil, int day) { return QStringLiteral("%1/%2").arg(pupil).arg(day); };
    // Practices come oldest first over the whole class, days 1 to 6, whichever pupil they belong
    // to.
    QCOMPARE(practices,
             (QStringList{at(c.anna, 1), at(c.anna, 2), at(c.bruno, 3), at(c.anna, 4),
                          at(c.anna, 5), at(c.carla, 6)}));

    const RegisterSize size = worker_([&] { return store->size(); });
    QVERIFY(!size.unreadable);
    // The size counts Carla and her practice as well.
    QCOMPARE(size.pupils, 4);
    QCOMPARE(size.practices, 6);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::deleteEverything()
{
    FRESH_REGISTER(location);
    Store store = open(location);
    QVERIFY(store);
    QVERIFY(worker_([&] { return store->setPassword(QStringLiteral("maestra")); }).ok);
    const Class c = fillClass(*store);

    QVERIFY(worker_([&] { return store->deleteEverything(); }).ok);
    const RegisterSize size = worker_([&] { return store->size(); });
    QCOMPARE(size.pupils, 0);
    QCOMPARE(size.practices, 0);
    // The log rows went with the practices.
    QCOMPARE(rawQuery(location, QStringLiteral("SELECT count(*) FROM practice_log")).toInt(), 0);
    QVERIFY(worker_([&] { return store->classTable(); }).rows.isEmpty());
    // The password stays; another computer's register sees the same.
    Store other = open(location);
    QVERIFY(other);
    // The password survives deleting everything, and another store on the same register still
    // checks it.
    QVERIFY(worker_([&] { return other->checkPassword(QStringLiteral("maestra")); }));
    // A record of a deleted pupil that arrives late is dropped; a new pupil is a new id.
    QVERIFY(worker_([&] { return other->record(c.practices.first()); }).ok);
    QCOMPARE(worker_([&] { return other->size(); }).practices, 0);
    qint64 newer = 0;
    QVERIFY(worker_([&] { return other->addPupil(QStringLiteral("Anna"), &newer); }).ok);
    // Ids keep growing after a full delete, so a new Anna is never mistaken for the old one.
    QVERIFY(newer > std::max({c.anna, c.bruno, c.carla, c.dario}));
    worker_([&] {
        store.reset();
        other.reset();
    });
}

void TestRegisterStore::sqliteFileSettings()
{
    const mode_t oldMask = ::umask(022);
    const RegisterLocation location = sqliteAt(dir_->filePath(QStringLiteral("registro.db")));
    Store store = open(location);
    ::umask(oldMask);
    QVERIFY(store);
    QVERIFY(worker_([&] { return store->addPupil(QStringLiteral("Luca"), nullptr); }).ok);
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(location.path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    // The connection's settings, as the store left them.
    const auto pragma = [&](const char *name) {
        return worker_([&] {
            QSqlQuery query(QSqlDatabase::database(QSqlDatabase::connectionNames().first()));
            query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
            return query.next() ? query.value(0).toString() : QString();
        });
    };
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
    QCOMPARE(pragma("journal_mode"), QStringLiteral("delete"));
    QCOMPARE(pragma("synchronous"), QStringLiteral("2")); // FULL
    QCOMPARE(pragma("secure_delete"), QStringLiteral("1"));
    // Any positive busy timeout passes; its exact value is not checked.
    QCOMPARE(pragma("busy_timeout").toInt() > 0, true);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::unreachableServer()
{
    // A socket folder where no server listens.
    Store store(
        make_(serverAt(QStringLiteral("host=%1 dbname=x connect_timeout=2").arg(dir_->path()))));
    const RegisterOutcome opened = worker_([&] { return store->open(); });
    QVERIFY(!opened.ok);
    QCOMPARE(opened.reason,
             QStringLiteral("Il registro sul server non si può usare: il server non risponde: "
                            "controlla che sia acceso e che la rete funzioni, poi riprova."));
    // After a failed open, recording fails too.
    QVERIFY(!worker_([&] { return store->record(samplePractice(1)); }).ok);
    worker_([&] { store.reset(); });
}

void TestRegisterStore::malformedConfiguration()
{
    // The failure must be blamed on registro.conf, not on the server.
    Store store(make_(serverAt(QStringLiteral("host=x password=segreta"))));
    const RegisterOutcome opened = worker_([&] { return store->open(); });
    QVERIFY(!opened.ok);
    QVERIFY(opened.reason.startsWith(QStringLiteral("Il file registro.conf non si può usare")));
    worker_([&] { store.reset(); });
}

void TestRegisterStore::unusableFileSaysWhyInItalian_data()
{
    // How the register file is spoiled, and the Italian words the reason must contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("random bytes") << u"random"_s << u"registro.db non è un registro"_s;
    QTest::newRow("cut in half") << u"cut"_s << u"registro.db è danneggiato"_s;
    QTest::newRow("a folder") << u"folder"_s << u"registro.db non si può aprire"_s;
}

// A registro.db that is no register is told as such, in Italian, with what to do, and with
// none of the database's own English words.
void TestRegisterStore::unusableFileSaysWhyInItalian()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const RegisterLocation location = sqliteAt(dir_->filePath(QStringLiteral("registro.db")));
    if (kind == u"random") {
        // 8192 bytes from a fixed arithmetic pattern, the same every run.
        QByteArray bytes(8192, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        QFile f(location.path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    } else if (kind == u"cut") {
        {
            Store whole(make_(location));
            qint64 luca = 0;
            QVERIFY(worker_([&] { return whole->addPupil(QStringLiteral("Luca"), &luca); }).ok);
            for (int i = 0; i < 30; ++i)
                QVERIFY(worker_([&] { return whole->record(samplePractice(luca)); }).ok);
            worker_([&] { whole.reset(); });
        }
        QFile f(location.path);
        QVERIFY(f.size() > 4096);
        QVERIFY(f.resize(f.size() / 2));
    } else {
        // A folder standing where the register file should be.
        QVERIFY(QDir().mkdir(location.path));
    }
    Store store(make_(location));
    // The store must log a warning starting "class register: "; Qt Test fails the test if an
    // ignored message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^class register: "_s));
    const RegisterOutcome opened = worker_([&] { return store->open(); });
    QVERIFY(!opened.ok);
    QVERIFY2(opened.reason.contains(cause), qPrintable(opened.reason));
    // None of SQLite's own English phrases may reach the reason shown to the teacher.
    for (const char *english : {"database", "file is", "malformed", "unable"})
        QVERIFY2(!opened.reason.contains(QLatin1String(english)), qPrintable(opened.reason));
    worker_([&] { store.reset(); });
}

void TestRegisterStore::refusedOnMainThread()
{
    const RegisterLocation location = sqliteAt(dir_->filePath(QStringLiteral("registro.db")));
    Store store(make_(location));
    QTest::ignoreMessage(QtCriticalMsg, "the class register was opened on the main thread");
    // Called on the main thread: refused, with a critical message and an Italian reason.
    const RegisterOutcome opened = store->open();
    QVERIFY(!opened.ok);
    QCOMPARE(opened.reason,
             QStringLiteral("Il registro non può essere usato dal thread delle schermate."));
    QTest::ignoreMessage(QtCriticalMsg, "the class register was called on the main thread");
    QVERIFY(!store->record(samplePractice(1)).ok);
    // The refusal comes before anything touches the disk.
    QVERIFY(!QFile::exists(location.path)); // nothing was even created
    // The same store works from its worker.
    QVERIFY(worker_([&] { return store->open(); }).ok);
    worker_([&] { store.reset(); });
}

// Runs under a console application, with no GUI.
QTEST_GUILESS_MAIN(TestRegisterStore)
#include "tst_RegisterStore.moc"
