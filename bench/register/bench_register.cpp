// Recording one practice (twenty log lines) into the class register: the store's own time on the
// worker thread, and the whole way from the program's thread through RegisterClient. And what the
// teacher's screen reads from a full class (30 pupils, 200 practices each, 20 log lines a
// practice): the class table, one pupil's history, everything turned into the CSV export.

#include "PrivatePostgres.h"
#include "RawConnection.h"
#include "RegisterFixtures.h"
#include "StoreThread.h"

#include "register/PracticeJson.h"
#include "register/RegisterCsv.h"
#include "system/RegisterClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The class folder on the disk the program's folders are on (not a memory file system), so
// that every commit's flushes are paid.
QTemporaryDir &folder()
{
    // Created once under the current folder; every SQLite register of every benchmark is a file
    // inside it.
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-register-XXXXXX"));
    return dir;
}

PrivatePostgres *server()
{
    // One durable server for the whole run, kept in a static so every benchmark shares it; null is
    // returned while unavailable() reports a reason.
    static auto *pg = new PrivatePostgres(PrivatePostgres::Durability::Durable);
    return pg->unavailable().isEmpty() ? pg : nullptr;
}

RegisterLocation location(bool postgres)
{
    // Counts the SQLite files handed out, so each call gets a new file, registro1.db, registro2.db
    // and so on; with PostgreSQL each call gets a new database from the server.
    static int files = 0;
    if (!postgres)
        return sqliteAt(folder().filePath(QStringLiteral("registro%1.db").arg(++files)));
    return serverAt(server()->newDatabase());
}

// The timing loop runs inside the worker's lambda, so each iteration is one record call made on
// the worker thread, with no crossing from the main thread.
void StoreRecord(benchmark::State &state, bool postgres)
{
    if (postgres && !server()) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    StoreThread worker;
    Store store(registerModule()(location(postgres)));
    qint64 pupil = 0;
    worker([&] { store->addPupil(QStringLiteral("Luca"), &pupil); });
    worker([&] {
        for (auto _ : state) {
            if (!store->record(samplePractice(pupil)).ok)
                state.SkipWithError("the record was refused");
        }
        // Released on the worker thread, where its calls ran.
        store.reset();
    });
}

void ClientRecord(benchmark::State &state, bool postgres)
{
    if (postgres && !server()) {
        state.SkipWithError("no PostgreSQL server");
        return;
    }
    QTemporaryDir dir(folder().path() + QStringLiteral("/class-XXXXXX"));
    if (postgres) {
        QFile conf(dir.filePath(QStringLiteral("registro.conf")));
        conf.open(QIODevice::WriteOnly);
        conf.write(server()->newDatabase().toUtf8());
    }
    RegisterClient client(dir.path(),
                          {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), dir.path()});
    QObject context;
    {
        // Client calls answer later through a callback tied to context; this local event loop
        // spins until that callback quits it, so each call is waited for in turn.
        QEventLoop loop;
        client.addPupil(QStringLiteral("Luca"), &context, [&](RegisterOutcome) { loop.quit(); });
        loop.exec();
    }
    qint64 pupil = 0;
    {
        QEventLoop loop;
        client.readClass(&context, [&](ClassList list) {
            // The first pupil of the class list is the one just added; on an empty list value(0)
            // yields a default entry instead of failing.
            pupil = list.pupils.value(0).id;
            loop.quit();
        });
        loop.exec();
    }
    // Each iteration spans the request leaving this thread, the store's work and the answer coming
    // back through the event loop.
    for (auto _ : state) {
        QEventLoop loop;
        client.record(samplePractice(pupil), &context, [&](RegisterOutcome outcome) {
            if (!outcome.ok)
                state.SkipWithError("the record was refused");
            loop.quit();
        });
        loop.exec();
    }
}

// 30 pupils with 200 practices each make 6,000 practices and, at 20 lines each, 120,000 log lines.
constexpr int kPupils = 30;
constexpr int kPracticesEach = 200;
constexpr int kLinesEach = 20;

// A full class, made once per database: pupils through the store, practices written straight
// in one transaction (recording them one by one would flush 6,000 times).
struct FullClass
{
    StoreThread worker;
    Store store;
    QList<qint64> pupils;
    // Empty when the class was built; otherwise the reason every read benchmark reports as it
    // skips.
    QString failed;
};

// Writes every practice through its own named connection, not through the store, and returns the
// first error text, or an empty string when every row went in.
QString fill(const RegisterLocation &location, const QList<qint64> &pupils)
{
    const QString name = QStringLiteral("bench-fill");
    QString failed;
    {
        // The inner block ends db and the queries before removeDatabase, which Qt expects of a
        // connection being removed.
        QSqlDatabase db = rawConnection(location, name);
        if (db.open()) {
            // The queries end before the connection closes.
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN"));
            QSqlQuery practice(db);
            practice.prepare(QStringLiteral(
                "INSERT INTO practices (id, pupil_id, started, ended, objective, level, "
                "operation_set, exercises, right_answers, wrong_answers, helps, interventions, "
                "total_seconds, total_time, grade, completed) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            // One statement carries all 20 lines of a practice: the placeholders repeat as "(?, ?,
            // ?), (?, ?, ?), ..." twenty times, so 60 values are bound per execution.
            QString values;
            for (int i = 0; i < kLinesEach; ++i)
                values += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("(?, ?, ?)");
            QSqlQuery log(db);
            log.prepare(
                QStringLiteral("INSERT INTO practice_log (practice_id, line_no, text) VALUES ")
                + values);
            const QStringList grades{QStringLiteral("Non classificato"),
                                     QStringLiteral("SUFFICIENTE"), QStringLiteral("BUONO"),
                                     QStringLiteral("DISTINTO"), QStringLiteral("OTTIMO")};
            const QDateTime first(QDate(2026, 9, 14), QTime(8, 30), QTimeZone::utc());
            // Only its totalTime and log lines are used, so every practice gets the same text; it
            // must hold at least kLinesEach lines.
            const PracticeRecord sample = samplePractice(0);
            for (int k = 0; k < kPracticesEach && failed.isEmpty(); ++k) {
                for (int n = 0; n < pupils.size(); ++n) {
                    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    // Practice k of pupil n starts k days plus n times ten minutes after first: k
                    // = 2, n = 3 gives 172,800 + 1,800 seconds; it ends 400 seconds later,
                    // matching total_seconds.
                    const QDateTime started = first.addSecs(qint64(k) * 86400 + n * 600);
                    // Bound in the column order of the insert; the small numbers cycle with k
                    // (objective 1 to 6, level 1 to 4, right answers 0 to 20) and the grade with k
                    // + n over the five names.
                    for (const QVariant &v :
                         {QVariant(id), QVariant(pupils.at(n)), QVariant(utcText(started)),
                          QVariant(utcText(started.addSecs(400))), QVariant(k % 6 + 1),
                          QVariant(k % 4 + 1), QVariant(k % 7 + 1), QVariant(20), QVariant(k % 21),
                          QVariant(3), QVariant(1), QVariant(2), QVariant(400),
                          QVariant(sample.totalTime), QVariant(grades.at((k + n) % 5)),
                          QVariant(1)})
                        practice.addBindValue(v);
                    // A failure leaves the inner loop through break and the outer one through its
                    // failed.isEmpty() test.
                    if (!practice.exec()) {
                        failed = practice.lastError().text();
                        break;
                    }
                    for (int i = 0; i < kLinesEach; ++i) {
                        log.addBindValue(id);
                        log.addBindValue(i + 1);
                        log.addBindValue(sample.logLines.at(i));
                    }
                    if (!log.exec()) {
                        failed = log.lastError().text();
                        break;
                    }
                }
            }
            // The rows are kept only if none failed; otherwise the rollback leaves no partial
            // class.
            query.exec(failed.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
            // ANALYZE gives the PostgreSQL planner statistics on the freshly filled tables before
            // they are read.
            if (location.kind == RegisterLocation::Kind::PostgreSQL)
                query.exec(QStringLiteral("ANALYZE"));
        } else {
            failed = QStringLiteral("cannot open the register to fill it");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failed;
}

// Keyed by the postgres flag, so at most one SQLite and one PostgreSQL class are built, shared by
// the three read benchmarks and released in main.
std::map<bool, std::unique_ptr<FullClass>> &fullClasses()
{
    static std::map<bool, std::unique_ptr<FullClass>> made;
    return made;
}

FullClass *fullClass(bool postgres)
{
    auto &c = fullClasses()[postgres];
    // A class already made is returned as it is, failed or not, so a failed fill is not tried
    // again.
    if (c)
        return c.get();
    c = std::make_unique<FullClass>();
    if (postgres && !server()) {
        c->failed = QStringLiteral("no PostgreSQL server");
        return c.get();
    }
    const RegisterLocation at = location(postgres);
    c->store.reset(registerModule()(at));
    // Pupils are added and the rows filled on the worker thread; an id left at 0 counts as a
    // refused pupil.
    c->worker([&] {
        for (int n = 0; n < kPupils; ++n) {
            qint64 id = 0;
            c->store->addPupil(QStringLiteral("Alunno %1").arg(n + 1), &id);
            c->pupils << id;
        }
        if (c->pupils.contains(0))
            c->failed = QStringLiteral("the pupils were refused");
        else
            c->failed = fill(at, c->pupils);
    });
    return c.get();
}

template<class Read>
void ReadFullClass(benchmark::State &state, bool postgres, Read read)
{
    FullClass *c = fullClass(postgres);
    if (!c->failed.isEmpty()) {
        state.SkipWithError(qPrintable(c->failed));
        return;
    }
    c->worker([&] {
        for (auto _ : state) {
            if (!read(*c))
                state.SkipWithError("the register could not be read");
        }
    });
}

void ClassTableRead(benchmark::State &state, bool postgres)
{
    ReadFullClass(state, postgres, [](FullClass &c) {
        const ClassTable table = c.store->classTable();
        // All 30 pupils must be listed, and the first pupil's first objective must count
        // practices, so the filled rows were really read.
        return !table.unreadable && table.rows.size() == kPupils
            && table.rows.first().objectives.front().practices > 0;
    });
}

void HistoryRead(benchmark::State &state, bool postgres)
{
    ReadFullClass(state, postgres, [](FullClass &c) {
        // The pupil at index 15; the check wants all 200 of that pupil's practices.
        const PupilHistory history = c.store->history(c.pupils.at(kPupils / 2));
        return !history.unreadable && history.practices.size() == kPracticesEach;
    });
}

void ExportCsv(benchmark::State &state, bool postgres)
{
    ReadFullClass(state, postgres, [](FullClass &c) {
        const RegisterContents all = c.store->everything();
        const QByteArray csv = registerCsv(all);
        // Keeps the CSV bytes in use so the conversion is not dropped as dead code.
        benchmark::DoNotOptimize(csv.constData());
        return !all.unreadable && all.practices.size() == kPupils * kPracticesEach;
    });
}

} // namespace

// Real time is used because the measured work runs on the worker thread or is waited for in an
// event loop, where the main thread's CPU time would not show it.
BENCHMARK_CAPTURE(ClassTableRead, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ClassTableRead, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HistoryRead, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(HistoryRead, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportCsv, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportCsv, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StoreRecord, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StoreRecord, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ClientRecord, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ClientRecord, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Built before any benchmark, as the event loops and SQL connections used here need an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each store closes on the thread that opened it, before its server stops.
    for (auto &[postgres, c] : fullClasses())
        c->worker([&c = c] { c->store.reset(); });
    // The server goes last, after the full classes' stores are released above.
    delete server();
    return 0;
}
