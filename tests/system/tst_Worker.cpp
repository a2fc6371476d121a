#include "system/Worker.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A job that waits until the test lets it go, so that each test decides what comes first: the
// job's answer, the deadline, or the context's end.
class Gate
{
public:
    void open() { gate_.release(1000); }
    // For the job: waits for open() (a bounded wait, so that a failing test still ends).
    bool pass() { return gate_.tryAcquire(1, 60000); }

private:
    QSemaphore gate_;
};

// What one call gave its caller.
struct Given
{
    int calls = 0;
    QString answer;
    QThread *thread = nullptr;
    std::function<void(QString)> done()
    {
        return [this](QString a) {
            ++calls;
            answer = std::move(a);
            thread = QThread::currentThread();
        };
    }
};

std::function<QString()> late()
{
    return [] { return QStringLiteral("no answer"); };
}

} // namespace

class TestWorker : public QObject
{
    Q_OBJECT
private slots:
    void answersOnTheCallersThread();
    void contextDestroyedBeforeTheAnswer_data();
    void contextDestroyedBeforeTheAnswer();
    void deadlineAnswersOnce();
    void eachCallAnsweredExactlyOnce_data();
    void eachCallAnsweredExactlyOnce();
    void answerNowWithoutAnEventLoop();
    void noTimeLimit();
    void stopRunsWhatWasGivenFirst();
    void stopGivesUpOnAStuckJob();
};

// Jobs run in order on one thread of their own, which keeps what a job leaves there (as a
// database connection belongs to the thread that opened it); answers come on this thread.
void TestWorker::answersOnTheCallersThread()
{
    Worker worker(QStringLiteral("prova"));
    std::unique_ptr<QObject> ownedByWorker; // made and used on the worker thread only
    std::array<Given, 3> given;
    for (int i = 0; i < 3; ++i) {
        worker.call<QString>(
            this, 60s,
            [&ownedByWorker, i] {
                if (!ownedByWorker)
                    ownedByWorker = std::make_unique<QObject>();
                // The object is on this thread: it was made by an earlier job on it.
                const bool sameThread = ownedByWorker->thread() == QThread::currentThread();
                return QStringLiteral("%1 %2").arg(i).arg(sameThread ? QLatin1String("same")
                                                                     : QLatin1String("other"));
            },
            late(), given[size_t(i)].done());
    }
    QTRY_COMPARE(given[2].calls, 1);
    for (int i = 0; i < 3; ++i) {
        const Given &g = given[size_t(i)];
        QCOMPARE(g.calls, 1);
        QCOMPARE(g.answer, QStringLiteral("%1 same").arg(i));
        QCOMPARE(g.thread, QThread::currentThread());
    }
    QVERIFY(ownedByWorker);
    QVERIFY(ownedByWorker->thread() != QThread::currentThread());
    QVERIFY(worker.stop(60s, [&ownedByWorker] { ownedByWorker.reset(); }));
    QVERIFY(!ownedByWorker);
}

void TestWorker::contextDestroyedBeforeTheAnswer_data()
{
    QTest::addColumn<bool>("answerQueued");
    QTest::newRow("while the job runs") << false;
    QTest::newRow("with the answer on its way") << true;
}

// Neither the answer nor the deadline reaches a context that is gone.
void TestWorker::contextDestroyedBeforeTheAnswer()
{
    QFETCH(bool, answerQueued);
    Worker worker(QStringLiteral("prova"));
    Gate gate;
    Given given;
    bool withoutAnswerRan = false;
    auto context = std::make_unique<QObject>();
    const WorkerCall<QString> call = worker.call<QString>(
        context.get(), 200ms,
        [&gate] {
            gate.pass();
            return QStringLiteral("answer");
        },
        [&withoutAnswerRan] {
            withoutAnswerRan = true;
            return QStringLiteral("no answer");
        },
        given.done());
    if (answerQueued) {
        gate.open();
        // The answer is queued to this thread, which has not run its events since.
        QVERIFY(call.waitForAnswer(60s));
        context.reset();
    } else {
        context.reset();
        gate.open();
        QVERIFY(call.waitForAnswer(60s));
    }
    // Past the deadline, with events run.
    QTest::qWait(400);
    QCOMPARE(given.calls, 0);
    QVERIFY(!withoutAnswerRan);
    QVERIFY(worker.stop());
}

// A job slower than its limit: the caller gets the answer made without it, on its own thread,
// and the job's answer is dropped when it comes.
void TestWorker::deadlineAnswersOnce()
{
    Worker worker(QStringLiteral("prova"));
    Gate gate;
    Given given;
    QThread *withoutAnswerThread = nullptr;
    const WorkerCall<QString> call = worker.call<QString>(
        this, 50ms,
        [&gate] {
            gate.pass();
            return QStringLiteral("answer");
        },
        [&withoutAnswerThread] {
            withoutAnswerThread = QThread::currentThread();
            return QStringLiteral("no answer");
        },
        given.done());
    QVERIFY(!call.answered());
    QTRY_COMPARE(given.calls, 1);
    QVERIFY(call.answered());
    QCOMPARE(given.answer, QStringLiteral("no answer"));
    QCOMPARE(given.thread, QThread::currentThread());
    QCOMPARE(withoutAnswerThread, QThread::currentThread());

    gate.open();
    QVERIFY(call.waitForAnswer(60s));
    // A later call answers behind it: the dropped answer was on its way before.
    Given next;
    worker.call<QString>(
        this, 60s, [] { return QStringLiteral("next"); }, late(), next.done());
    QTRY_COMPARE(next.calls, 1);
    QCOMPARE(given.calls, 1);
    QCOMPARE(given.answer, QStringLiteral("no answer"));
}

void TestWorker::eachCallAnsweredExactlyOnce_data()
{
    QTest::addColumn<int>("jobMs");
    // Call n has n times a job's time: its deadline and its answer come close together, in
    // either order.
    QTest::newRow("instant jobs, no time at all") << 0;
    QTest::newRow("jobs of 1 ms") << 1;
    QTest::newRow("jobs of 2 ms") << 2;
}

void TestWorker::eachCallAnsweredExactlyOnce()
{
    QFETCH(int, jobMs);
    Worker worker(QStringLiteral("prova"));
    constexpr int kCalls = 200;
    std::vector<int> answers(kCalls, 0);
    for (int i = 0; i < kCalls; ++i) {
        worker.call<int>(
            this, std::chrono::milliseconds(i * jobMs),
            [jobMs, i] {
                QThread::msleep(ulong(jobMs));
                return i;
            },
            [i] { return i; }, [&answers](int n) { ++answers[size_t(n)]; });
    }
    QVERIFY(worker.stop(60s));
    // Every answer is queued now; once every deadline has passed too, nothing more may come.
    QTRY_VERIFY(std::all_of(answers.begin(), answers.end(), [](int n) { return n > 0; }));
    QTest::qWait(kCalls * jobMs + 50);
    for (int i = 0; i < kCalls; ++i)
        QVERIFY2(answers[size_t(i)] == 1,
                 qPrintable(QStringLiteral("call %1: %2").arg(i).arg(answers[size_t(i)])));
}

// A caller that must settle a call before its event loop runs again (a program closing) waits
// for the answer a bounded time and takes it at once.
void TestWorker::answerNowWithoutAnEventLoop()
{
    Worker worker(QStringLiteral("prova"));
    Gate gate;
    Given quick;
    const WorkerCall<QString> answered = worker.call<QString>(
        this, 60s, [] { return QStringLiteral("answer"); }, late(), quick.done());
    QVERIFY(answered.waitForAnswer(60s));
    answered.answerNow();
    QCOMPARE(quick.calls, 1);
    QCOMPARE(quick.answer, QStringLiteral("answer"));

    Given stuck;
    const WorkerCall<QString> unanswered = worker.call<QString>(
        this, 60s,
        [&gate] {
            gate.pass();
            return QStringLiteral("answer");
        },
        late(), stuck.done());
    QVERIFY(!unanswered.waitForAnswer(20ms));
    unanswered.answerNow();
    QCOMPARE(stuck.calls, 1);
    QCOMPARE(stuck.answer, QStringLiteral("no answer"));

    // The answers on their way are dropped.
    gate.open();
    QVERIFY(worker.stop(60s));
    QCoreApplication::processEvents();
    QCOMPARE(quick.calls, 1);
    QCOMPARE(stuck.calls, 1);
    QCOMPARE(stuck.answer, QStringLiteral("no answer"));
}

// A job with no time limit answers whenever it ends, and not to a context that is gone.
void TestWorker::noTimeLimit()
{
    Worker worker(QStringLiteral("prova"));
    Gate gate;
    Given given;
    Given dropped;
    worker.call<QString>(
        this,
        [&gate] {
            gate.pass();
            return QStringLiteral("late answer");
        },
        given.done());
    auto gone = std::make_unique<QObject>();
    worker.call<QString>(
        gone.get(), [] { return QStringLiteral("answer"); }, dropped.done());
    gone.reset();
    // Long past any limit a call would have had in this test.
    QTest::qWait(300);
    QCOMPARE(given.calls, 0);
    gate.open();
    QTRY_COMPARE(given.calls, 1);
    QCOMPARE(given.answer, QStringLiteral("late answer"));
    QCOMPARE(given.thread, QThread::currentThread());
    QVERIFY(worker.stop());
    QCoreApplication::processEvents();
    QCOMPARE(dropped.calls, 0);
}

// Stopping runs the jobs already given, the last one last, on the worker thread; a job after
// the stop starts the thread again.
void TestWorker::stopRunsWhatWasGivenFirst()
{
    Worker worker(QStringLiteral("prova"));
    QStringList ran;
    QThread *thread = nullptr;
    for (int i = 0; i < 5; ++i)
        worker.post([&ran, &thread, i] {
            thread = QThread::currentThread();
            ran << QString::number(i);
        });
    QVERIFY(worker.stop(60s, [&ran, &thread] {
        ran << (thread == QThread::currentThread() ? QStringLiteral("last")
                                                   : QStringLiteral("elsewhere"));
    }));
    QCOMPARE(ran.join(QLatin1Char(' ')), QStringLiteral("0 1 2 3 4 last"));
    QVERIFY(thread != QThread::currentThread());

    Given given;
    worker.call<QString>(
        this, 60s, [] { return QStringLiteral("again"); }, late(), given.done());
    QTRY_COMPARE(given.calls, 1);
    QCOMPARE(given.answer, QStringLiteral("again"));
}

// A job stuck in the system does not hold up the stop past its limit; the thread ends by itself
// once the job does.
void TestWorker::stopGivesUpOnAStuckJob()
{
    auto gate = std::make_shared<Gate>();
    auto ended = std::make_shared<QSemaphore>();
    {
        Worker worker(QStringLiteral("prova"));
        worker.post([gate, ended] {
            gate->pass();
            ended->release();
        });
        QVERIFY(!worker.stop(20ms, [ended] { ended->release(); }));
        QCOMPARE(ended->available(), 0);
    } // a stopped worker's destructor does not wait again
    gate->open();
    // The job, then the last job, ran on the thread left to end.
    QVERIFY(ended->tryAcquire(2, 60000));
}

QTEST_GUILESS_MAIN(TestWorker)
#include "tst_Worker.moc"
