/*
 * Load and crash tests for the class register, run once against a SQLite file and once against a
 * private PostgreSQL database. Each row first calls prepare, which adds one pupil through
 * RegisterClient, and then starts separate writer processes that record practices for that pupil.
 * manyWritersAtOnce runs 25 writers together and then counts the rows. killedWhileRecording kills
 * writers with SIGKILL at random moments, then checks that every stored practice has its whole log
 * and that the pending file can be sent in full. count reads the register directly through a raw
 * connection run on sqlThread_.
 */
#include "system/RegisterClient.h"

#include "PrivatePostgres.h"
#include "RawConnection.h"
#include "RegisterFixtures.h"
#include "StoreThread.h"
#include "system/PendingFile.h"
#include "system/RegisterFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Many copies of the program recording into one register at once, and copies killed while they
// record: no record lost, none stored twice, the register and the pending file whole.
class TestRegisterLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void manyWritersAtOnce_data() { backends(); }
    void manyWritersAtOnce();
    void killedWhileRecording_data() { backends(); }
    void killedWhileRecording();

private:
    // Both test functions share these two rows, so each runs once per backend; the server column
    // selects PostgreSQL.
    void backends()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgresql") << true;
    }
    // Sets up this row's register in the folder, with one pupil; false when it cannot.
    bool prepare(bool server);
    QProcess *writer(int count, const QString &prefix);
    // Plain SQL into the register, one number back.
    qint64 count(const QString &sql);

    std::unique_ptr<PrivatePostgres> server_;
    std::unique_ptr<QTemporaryDir> dir_;
    qint64 pupil_ = 0;
    StoreThread sqlThread_;
};

void TestRegisterLoad::initTestCase()
{
    // Made once for the whole run; each server row asks it for a new database in prepare.
    server_ = std::make_unique<PrivatePostgres>();
}

void TestRegisterLoad::init()
{
    // A fresh temporary folder for every row, so no register, conf or pending file carries over
    // from an earlier row.
    dir_ = std::make_unique<QTemporaryDir>();
}

bool TestRegisterLoad::prepare(bool server)
{
    // Only the server row writes registro.conf, holding the connection text of a database made
    // just for this row.
    if (server) {
        QFile conf(dir_->filePath(QStringLiteral("registro.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        conf.write(server_->newDatabase().toUtf8());
    }
    RegisterClient client(dir_->path(),
                          {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), dir_->path()});
    bool done = false;
    client.addPupil(QStringLiteral("Luca"), this, [&done](RegisterOutcome o) { done = o.ok; });
    // addPupil answers asynchronously; qWaitFor runs the event loop for up to 20 s, and a refusal
    // or a late answer makes prepare fail.
    if (!QTest::qWaitFor([&done] { return done; }, 20000))
        return false;
    std::optional<ClassList> list;
    client.readClass(this, [&list](ClassList l) { list = l; });
    // An empty class list also counts as failure, since the writers need a pupil id.
    if (!QTest::qWaitFor([&list] { return list.has_value(); }, 20000) || list->pupils.isEmpty())
        return false;
    pupil_ = list->pupils.first().id;
    return true;
}

QProcess *TestRegisterLoad::writer(int n, const QString &prefix)
{
    // The process is parented to the test object, so it is deleted with it. Its stderr is
    // forwarded to the test log, while stdout stays readable for the caller.
    auto *p = new QProcess(this);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Arguments in order: folder, module path, pupil id, number of records, prefix of the record
    // ids.
    p->start(QStringLiteral(OPERAZIONI_REGISTER_WRITER),
             {dir_->path(), QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH),
              QString::number(pupil_), QString::number(n), prefix});
    return p;
}

qint64 TestRegisterLoad::count(const QString &sql)
{
    const RegisterLocation location = locateRegister(dir_->path());
    // The query runs on sqlThread_, and its value comes back as the result, or -1 if open, exec or
    // next fails. The inner scope ends the QSqlDatabase and QSqlQuery before the "look" connection
    // is removed.
    return sqlThread_([&] {
        qint64 result = -1;
        {
            QSqlDatabase db = rawConnection(location, QStringLiteral("look"));
            QSqlQuery query(db);
            if (db.open() && query.exec(sql) && query.next())
                result = query.value(0).toLongLong();
            else
                qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return result;
    });
}

// A macro rather than a method, because QFETCH and QVERIFY must run in the test function itself,
// where a failing QVERIFY returns from that function.
#define PREPARE_REGISTER()                                                                         \
    QFETCH(bool, server);                                                                          \
    if (server)                                                                                    \
        REQUIRE_POSTGRES(*server_);                                                                \
    QVERIFY(prepare(server));

void TestRegisterLoad::manyWritersAtOnce()
{
    PREPARE_REGISTER();
    // 25 × 40 = 1000 practices are expected, each with 20 log lines, so 20000 rows in
    // practice_log.
    constexpr int kWriters = 25;
    constexpr int kRecords = 40;
    QElapsedTimer clock;
    clock.start();
    QList<QProcess *> writers;
    // All writers are started before any is waited for, so they compete for the register at the
    // same time.
    for (int w = 0; w < kWriters; ++w)
        writers << writer(kRecords, QStringLiteral("w%1").arg(w));
    int refusedAtFirst = 0;
    for (QProcess *p : writers) {
        QVERIFY(p->waitForFinished(240000));
        const QByteArray said = p->readAllStandardOutput();
        QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                 said.right(200).constData());
        // Reads the number after the writer's last "refused at first " (17 characters): "...
        // refused at first 3, ..." adds 3.
        const qsizetype at = said.lastIndexOf("refused at first ");
        refusedAtFirst += said.mid(at + 17).split(',').first().toInt();
    }
    qInfo("%d writers x %d records: %lld ms, %d sent later from the pending file", kWriters,
          kRecords, qint64(clock.elapsed()), refusedAtFirst);

    // Equal total and distinct counts of 1000 mean that no record was lost and none was stored
    // twice.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM practices")), kWriters * kRecords);
    QCOMPARE(count(QStringLiteral("SELECT count(DISTINCT id) FROM practices")),
             kWriters * kRecords);
    // Each the one its writer meant: every id made, each with its whole log.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM practices WHERE id LIKE 'w%-%'")),
             kWriters * kRecords);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM practice_log")), kWriters * kRecords * 20);
    // Counts the practices whose log has any number of lines other than 20; it must be none.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM (SELECT practice_id FROM practice_log "
                                  "GROUP BY practice_id HAVING count(*) <> 20) AS cut")),
             0);
    // Once every writer has ended normally, nothing may be left in the pending file.
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("registro.pending"))));
}

void TestRegisterLoad::killedWhileRecording()
{
    PREPARE_REGISTER();
    // A positive REGISTER_KILL_ROUNDS replaces the default of 10 rounds.
    const int rounds = qEnvironmentVariableIntValue("REGISTER_KILL_ROUNDS") > 0
        ? qEnvironmentVariableIntValue("REGISTER_KILL_ROUNDS")
        : 10;
    for (int round = 0; round < rounds; ++round) {
        // A million records, so the writer is still recording when it is killed.
        QProcess *p = writer(1000000, QStringLiteral("k%1").arg(round));
        // Killed after a few records, at a moment of its own: in a transaction, in the pending
        // file, between the two.
        const int after = 1 + QRandomGenerator::global()->bounded(3);
        // Each stdout line counts as one step of progress; the kill waits for 1 to 3 of them.
        int lines = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                while (p->canReadLine()) {
                    p->readLine();
                    ++lines;
                }
                return lines >= after;
            },
            30000));
        // A further random 0–19 ms, so the kill lands at different points of the work.
        QTest::qWait(QRandomGenerator::global()->bounded(20));
        ::kill(pid_t(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished(10000));
        delete p;
    }
    if (!server)
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM pragma_integrity_check "
                                      "WHERE integrity_check <> 'ok'")),
                 0);
    // No practice stored without its whole log.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM practices p WHERE (SELECT count(*) FROM "
                                  "practice_log l WHERE l.practice_id = p.id) <> 20")),
             0);
    const qint64 stored = count(QStringLiteral("SELECT count(*) FROM practices"));
    // The check expects every round to have stored at least one practice before its kill.
    QVERIFY(stored >= rounds);
    // The pending file, if a kill left one, holds whole records only and is sent in full.
    RegisterClient client(dir_->path(),
                          {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), dir_->path()});
    // The count is taken before sending, so the final total may not exceed what was stored plus
    // what was waiting.
    const int waiting = client.pendingCount();
    bool sent = false;
    client.sendPending(this, [&sent](RegisterOutcome o) { sent = o.ok; });
    QTRY_VERIFY_WITH_TIMEOUT(sent, 20000);
    QCOMPARE(client.pendingCount(), 0);
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM practices")) <= stored + waiting);
}

QTEST_GUILESS_MAIN(TestRegisterLoad)
#include "tst_RegisterLoad.moc"
