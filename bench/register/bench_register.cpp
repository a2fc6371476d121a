// Recording one practice (twenty log lines) into the class register: the store's own time on the
// worker thread, and the whole way from the program's thread through RegisterClient.

#include "PrivatePostgres.h"
#include "RegisterFixtures.h"
#include "StoreThread.h"

#include "platform/RegisterClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The class folder on the disk the program's folders are on (not a memory file system), so
// that every commit's flushes are paid.
QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-register-XXXXXX"));
    return dir;
}

PrivatePostgres *server()
{
    static auto *pg = new PrivatePostgres(PrivatePostgres::Durability::Durable);
    return pg->unavailable().isEmpty() ? pg : nullptr;
}

RegisterLocation location(bool postgres)
{
    static int files = 0;
    if (!postgres)
        return sqliteAt(folder().filePath(QStringLiteral("registro%1.db").arg(++files)));
    return serverAt(server()->newDatabase());
}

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
        QEventLoop loop;
        client.addPupil(QStringLiteral("Luca"), &context, [&](RegisterOutcome) { loop.quit(); });
        loop.exec();
    }
    qint64 pupil = 0;
    {
        QEventLoop loop;
        client.readClass(&context, [&](ClassList list) {
            pupil = list.pupils.value(0).id;
            loop.quit();
        });
        loop.exec();
    }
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

} // namespace

BENCHMARK_CAPTURE(StoreRecord, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StoreRecord, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ClientRecord, sqlite, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ClientRecord, postgresql, true)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete server();
    return 0;
}
