#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

template<class R>
class WorkerCall;
namespace workerdetail {
template<class R>
struct Call;
}

// A thread of the program's own, for work the screens must never wait on: a disk, a server, a
// print service, a sound server. Jobs run on it one after another, in the order given, so what
// one job leaves on the thread (a database connection, which belongs to the thread that opened
// it) is there for the next. The thread starts at the first job.
//
// call() is the one way a job answers: on the caller's thread, within a time limit, once.
// A Worker is used from the thread that made it.
class Worker
{
public:
    // How long the destructor waits for the jobs still given.
    static constexpr std::chrono::milliseconds kStopLimit{5000};

    explicit Worker(QString name);
    ~Worker();
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    // Runs `job` on the worker thread, after the jobs given before it.
    void post(std::function<void()> job);

    // Runs `job` on the worker thread; `done` gets its answer on the thread of `context` (the
    // calling thread, which has an event loop). When `limit` passes first, `done` gets what
    // `withoutAnswer` makes instead, there too, and the job's answer is dropped when it comes.
    // Either way `done` is called once, and never once `context` is destroyed.
    template<class R>
    WorkerCall<R> call(QObject *context, std::chrono::milliseconds limit, std::function<R()> job,
                       std::function<R()> withoutAnswer, std::function<void(R)> done);
    // The same with no time limit, for a job that ends by itself and that nothing waits on (an
    // engine that takes seconds to start while the screens go on): `done` gets its answer
    // whenever it comes, unless `context` is gone by then.
    template<class R>
    void call(QObject *context, std::function<R()> job, std::function<void(R)> done);

    // Ends the thread once the jobs already given have run, `last` the last of them, waiting at
    // most `limit`. Whether it has ended: a thread still busy is left to end by itself, and is
    // freed then, so a job must own what it uses. A later job starts a new thread.
    bool stop(std::chrono::milliseconds limit = kStopLimit, std::function<void()> last = {});

private:
    template<class R>
    void answerOn(const std::shared_ptr<workerdetail::Call<R>> &call, std::function<R()> job);

    QString name_;
    QThread *thread_ = nullptr;
    QObject *anchor_ = nullptr; // lives on the worker thread: jobs are queued to it
};

namespace workerdetail {

// One call's answer. The worker sets `answer`; everything else belongs to the caller's thread.
template<class R>
struct Call
{
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<R> answer;

    QPointer<QObject> context;
    std::function<R()> withoutAnswer;
    std::function<void(R)> done;
    bool given = false;

    // Gives `done` the job's answer, or the one made without it, unless given already.
    void give()
    {
        if (given)
            return;
        given = true;
        std::function<void(R)> to = std::exchange(done, nullptr);
        std::function<R()> instead = std::exchange(withoutAnswer, nullptr);
        if (!context)
            return;
        std::optional<R> result;
        {
            const std::lock_guard lock(mutex);
            result = std::move(answer);
        }
        if (!result)
            result.emplace(instead());
        if (to)
            to(std::move(*result));
    }
};

// Deletes a relay on its own thread, whichever thread lets it go.
struct LaterDeleter
{
    void operator()(QObject *o) const { o->deleteLater(); }
};

} // namespace workerdetail

// The caller's hold on one call, for a caller that must settle it before its event loop runs
// again (a program that is closing).
template<class R>
class WorkerCall
{
public:
    explicit WorkerCall(std::shared_ptr<workerdetail::Call<R>> call)
        : call_(std::move(call))
    { }

    // Blocks until the job has answered, at most `limit`; whether it has.
    bool waitForAnswer(std::chrono::milliseconds limit) const
    {
        std::unique_lock lock(call_->mutex);
        return call_->ready.wait_for(lock, limit, [this] { return call_->answer.has_value(); });
    }
    // Gives the answer now (the job's, or the one made without it), unless given already.
    void answerNow() const
    {
        const auto call = call_; // `done` may let this handle go
        call->give();
    }
    bool answered() const { return call_->given; }

private:
    std::shared_ptr<workerdetail::Call<R>> call_;
};

template<class R>
WorkerCall<R> Worker::call(QObject *context, std::chrono::milliseconds limit,
                           std::function<R()> job, std::function<R()> withoutAnswer,
                           std::function<void(R)> done)
{
    Q_ASSERT(context);
    auto call = std::make_shared<workerdetail::Call<R>>();
    call->context = context;
    call->withoutAnswer = std::move(withoutAnswer);
    call->done = std::move(done);
    // A timer of the context's: it never fires once the context is gone.
    QTimer::singleShot(limit, context, [call] { call->give(); });
    answerOn(call, std::move(job));
    return WorkerCall<R>(std::move(call));
}

template<class R>
void Worker::call(QObject *context, std::function<R()> job, std::function<void(R)> done)
{
    Q_ASSERT(context);
    auto call = std::make_shared<workerdetail::Call<R>>();
    call->context = context;
    call->done = std::move(done);
    answerOn(call, std::move(job));
}

template<class R>
void Worker::answerOn(const std::shared_ptr<workerdetail::Call<R>> &call, std::function<R()> job)
{
    // The answer is queued to an object of the caller's thread that lives until the job has
    // queued it: a context destroyed meanwhile is seen there, on its own thread.
    std::shared_ptr<QObject> relay(new QObject, workerdetail::LaterDeleter());
    post([call, relay, job = std::move(job)] {
        R answer = job();
        {
            const std::lock_guard lock(call->mutex);
            call->answer.emplace(std::move(answer));
        }
        call->ready.notify_all();
        QMetaObject::invokeMethod(
            relay.get(), [call] { call->give(); }, Qt::QueuedConnection);
    });
}
