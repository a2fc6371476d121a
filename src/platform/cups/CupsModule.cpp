#include "platform/cups/CupsModule.h"
#include "system/Worker.h"

#include <cups/cups.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/socket.h>

namespace {

using Clock = std::chrono::steady_clock;
using Result = PrintDelivery::Result;
using namespace std::chrono_literals;

// Ends every wait for the server at a deadline, or when the caller cancels.
// libcups asks its timeout callback again only where it reads HTTP headers; the body of an IPP
// answer is read with one wait of the connection's whole timeout and no callback, so a short
// timeout with a callback that says "wait on" turns any answer slower than one timeout into a
// failure, after the server may well have done what was asked. The timeout is therefore left
// long, and this watchdog cuts the connection itself when its time is up: every wait then ends
// at once.
class Watchdog
{
public:
    explicit Watchdog(const std::atomic<bool> &cancelled)
        : state_(std::make_shared<State>(cancelled))
        , thread_(QStringLiteral("stampa-sorveglianza"))
    {
        thread_.post([state = state_] { state->run(); });
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
    ~Watchdog()
    {
        {
            const std::lock_guard lock(state_->mutex);
            state_->quit = true;
        }
        state_->wake.notify_all();
        // The loop sees it within a round; held longer by the system, it ends by itself, with
        // its state and without the caller's.
        thread_.stop();
    }

    // Watches `http` until `end`; `cancellable`: the caller's cancel cuts it too.
    void watch(http_t *http, Clock::time_point end, bool cancellable)
    {
        const std::lock_guard lock(state_->mutex);
        state_->fd = httpGetFd(http);
        state_->end = end;
        state_->cancellable = cancellable;
        state_->cut = false;
        httpSetTimeout(http, std::chrono::duration<double>(end - Clock::now()).count() + 1,
                       &Watchdog::keepWaiting, state_.get());
    }
    // Stops watching (before the connection is closed: its descriptor may be reused).
    void release()
    {
        const std::lock_guard lock(state_->mutex);
        state_->fd = -1;
    }
    // Whether the connection was cut: a failure since then is no answer, not the server's word.
    bool cut() const { return state_->cut; }
    bool cancelled() const { return state_->cancelled.load(); }

private:
    // Shared by the watchdog's thread and the caller's.
    struct State
    {
        explicit State(const std::atomic<bool> &c)
            : cancelled(c)
        { }
        // The caller's; read only until `quit`.
        const std::atomic<bool> &cancelled;
        std::mutex mutex;
        std::condition_variable wake;
        int fd = -1;
        Clock::time_point end;
        bool cancellable = true;
        bool quit = false;
        std::atomic<bool> cut{false};

        void run()
        {
            std::unique_lock lock(mutex);
            while (!quit) {
                if (fd >= 0 && (Clock::now() >= end || (cancellable && cancelled.load()))) {
                    cut = true;
                    ::shutdown(fd, SHUT_RDWR);
                    fd = -1;
                }
                wake.wait_for(lock, 20ms);
            }
        }
    };

    static int keepWaiting(http_t *, void *data) { return static_cast<State *>(data)->cut ? 0 : 1; }

    std::shared_ptr<State> state_;
    Worker thread_;
};

using Http = std::unique_ptr<http_t, decltype(&httpClose)>;

// A connection to the print server, watched until `end`; none when the server cannot be
// reached at all.
Http connect(Watchdog &watchdog, Clock::time_point end, bool cancellable)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           int(std::max<std::chrono::milliseconds::rep>(left.count(), 1)), nullptr),
              &httpClose);
    if (http)
        watchdog.watch(http.get(), end, cancellable);
    return http;
}

void close(Watchdog &watchdog, Http &http)
{
    watchdog.release();
    http.reset();
}

using Ipp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// Asks `request` (taken) and returns the answer, none when there was none.
Ipp ask(http_t *http, ipp_t *request, const char *resource = "/")
{
    return Ipp(cupsDoRequest(http, request, resource), &ippDelete);
}

bool succeeded(const Ipp &answer)
{
    return answer && ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString textOf(ipp_t *ipp, const char *name)
{
    ipp_attribute_t *a = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed() : QString();
}

int intOf(ipp_t *ipp, const char *name, int otherwise = 0)
{
    ipp_attribute_t *a = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    return a ? ippGetInteger(a, 0) : otherwise;
}

QByteArray printerUri(const QString &printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.toUtf8().constData());
    return QByteArray(uri);
}

ipp_t *requestFor(ipp_op_t operation, const QString &printer)
{
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(printer).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// The printers installed; false when the server did not answer.
bool installedPrinters(http_t *http, QStringList &names)
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const Ipp answer = ask(http, request);
    if (!answer)
        return false;
    for (ipp_attribute_t *a = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME); a;
         a = ippFindNextAttribute(answer.get(), "printer-name", IPP_TAG_NAME))
        names << QString::fromUtf8(ippGetString(a, 0, nullptr));
    return true;
}

// The outcome of a job the queue holds, as far as it is known.
struct JobState
{
    bool answered = false;
    int state = 0; // ipp_jstate_t
    QString reason;
    bool printerStopped = false;
};

JobState stateOf(http_t *http, const QString &printer, int job)
{
    JobState s;
    ipp_t *request = requestFor(IPP_OP_GET_JOB_ATTRIBUTES, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    const Ipp jobAnswer = ask(http, request);
    if (!succeeded(jobAnswer))
        return s;
    s.state = intOf(jobAnswer.get(), "job-state");
    s.reason = textOf(jobAnswer.get(), "job-printer-state-message");
    const Ipp printerAnswer = ask(http, requestFor(IPP_OP_GET_PRINTER_ATTRIBUTES, printer));
    if (!succeeded(printerAnswer))
        return s;
    s.answered = true;
    s.printerStopped = intOf(printerAnswer.get(), "printer-state") == IPP_PSTATE_STOPPED;
    // The server's words where it has some; its keywords ("paused") are not for the user.
    if (s.printerStopped)
        s.reason = textOf(printerAnswer.get(), "printer-state-message");
    return s;
}

bool over(int state)
{
    return state >= IPP_JSTATE_CANCELED;
}

// The job this program sent as `title` since `sentAt` (the server's clock), when the answer to
// it was lost: 0 when the server holds none, -1 when it did not answer.
int findJob(http_t *http, const QString &printer, const QString &title, time_t sentAt)
{
    ipp_t *request = requestFor(IPP_OP_GET_JOBS, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-id");
    const Ipp jobs = ask(http, request);
    if (!succeeded(jobs))
        return -1;
    std::vector<int> ids;
    for (ipp_attribute_t *a = ippFindAttribute(jobs.get(), "job-id", IPP_TAG_INTEGER); a;
         a = ippFindNextAttribute(jobs.get(), "job-id", IPP_TAG_INTEGER))
        ids.push_back(ippGetInteger(a, 0));
    // The server lists a finished job by its number only; the newest few are asked one by one.
    std::sort(ids.rbegin(), ids.rend());
    ids.resize(std::min<size_t>(ids.size(), 3));
    for (int id : ids) {
        ipp_t *ask1 = requestFor(IPP_OP_GET_JOB_ATTRIBUTES, printer);
        ippAddInteger(ask1, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        const Ipp job = ask(http, ask1);
        if (!succeeded(job))
            return -1;
        if (textOf(job.get(), "job-name") == title
            && intOf(job.get(), "time-at-creation") >= sentAt - 2)
            return id;
    }
    return 0;
}

// Cancels a job; false when the server did not do it.
bool cancelJob(http_t *http, const QString &printer, int job)
{
    ipp_t *request = requestFor(IPP_OP_CANCEL_JOB, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    return succeeded(ask(http, request));
}

class Delivery
{
public:
    Delivery(const QByteArray &pdf, const QString &title, std::chrono::milliseconds limit,
             const std::atomic<bool> &cancelled)
        : pdf_(pdf)
        , title_(title)
        , limit_(limit)
        , watchdog_(cancelled)
    { }
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;
    ~Delivery() { close(watchdog_, http_); }

    PrintDelivery run()
    {
        http_ = connect(watchdog_, Clock::now() + limit_, true);
        // A server that cannot be reached at all is no print service on this machine.
        if (!http_)
            return outcome(Result::NoPrinter);
        if (!findPrinter())
            return delivery_;
        const int job = sendPage();
        if (job <= 0)
            return delivery_;
        follow(job);
        return delivery_;
    }

private:
    PrintDelivery &outcome(Result result)
    {
        delivery_.result = result;
        return delivery_;
    }

    bool findPrinter()
    {
        if (cups_dest_t *dest = cupsGetNamedDest(http_.get(), nullptr, nullptr)) {
            delivery_.printer = QString::fromUtf8(dest->name);
            cupsFreeDests(1, dest);
            return true;
        }
        // No default, or no answer: the list of printers tells which.
        QStringList printers;
        if (watchdog_.cut() || !installedPrinters(http_.get(), printers)) {
            outcome(Result::NoAnswer);
            return false;
        }
        if (printers.size() == 1) {
            delivery_.printer = printers.front();
            return true;
        }
        outcome(printers.isEmpty() ? Result::NoPrinter : Result::NoDefault);
        delivery_.printers = printers;
        return false;
    }

    // Sends the page in one request, so that the server makes a job only once it holds the
    // whole document. Returns the job, or 0 with the outcome set.
    int sendPage()
    {
        watchdog_.watch(http_.get(), Clock::now() + limit_, true);
        const QString &printer = delivery_.printer;
        ipp_t *request = requestFor(IPP_OP_PRINT_JOB, printer);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     title_.toUtf8().constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     CUPS_FORMAT_PDF);
        const QByteArray resource = "/printers/" + printer.toUtf8();
        const time_t sentAt = time(nullptr);
        // The length is the whole body's: the request's attributes and the page after them.
        http_status_t status = cupsSendRequest(http_.get(), request, resource.constData(),
                                               ippLength(request) + size_t(pdf_.size()));
        bool pageSent = false;
        if (status == HTTP_STATUS_CONTINUE) {
            status = cupsWriteRequestData(http_.get(), pdf_.constData(), size_t(pdf_.size()));
            pageSent = status == HTTP_STATUS_CONTINUE;
        }
        Ipp answer(nullptr, &ippDelete);
        if (!watchdog_.cut()
            && (status == HTTP_STATUS_CONTINUE || status >= HTTP_STATUS_BAD_REQUEST))
            answer.reset(cupsGetResponse(http_.get(), resource.constData()));
        ippDelete(request);
        if (answer) {
            if (succeeded(answer))
                return intOf(answer.get(), "job-id");
            outcome(Result::Refused);
            delivery_.reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
            return 0;
        }
        // An HTTP refusal (forbidden, not authorised) is an answer too.
        if (!watchdog_.cut() && httpGetStatus(http_.get()) >= HTTP_STATUS_BAD_REQUEST) {
            outcome(Result::Refused);
            delivery_.reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
            return 0;
        }
        outcome(Result::NoAnswer);
        if (!pageSent)
            return 0;
        // The whole page went out but its answer did not come back: the server may hold it.
        // Asked again on a connection of its own, with a time of its own, even at a cancel.
        close(watchdog_, http_);
        http_ = connect(watchdog_, Clock::now() + kSettleLimit, false);
        const int job = http_ ? findJob(http_.get(), printer, title_, sentAt) : -1;
        if (job < 0)
            delivery_.mayStillPrint = true;
        return std::max(job, 0);
    }

    // Follows the job the queue took, for a stop of the printer or the job. A job still going
    // when the time is up, or when the caller cancels, is left to print.
    void follow(int job)
    {
        outcome(Result::Printed);
        delivery_.mayStillPrint = false;
        const QString &printer = delivery_.printer;
        const Clock::time_point end = Clock::now() + kFollowJobFor;
        if (!http_ || watchdog_.cut()) {
            close(watchdog_, http_);
            http_ = connect(watchdog_, end, true);
            if (!http_)
                return;
        }
        watchdog_.watch(http_.get(), end, true);
        while (!watchdog_.cancelled() && Clock::now() < end) {
            const JobState s = stateOf(http_.get(), printer, job);
            if (!s.answered || s.state == IPP_JSTATE_COMPLETED)
                return;
            if (s.printerStopped || s.state == IPP_JSTATE_STOPPED || s.state == IPP_JSTATE_ABORTED
                || s.state == IPP_JSTATE_CANCELED) {
                stopped(job, s);
                return;
            }
            for (int i = 0; i < 10 && !watchdog_.cancelled() && Clock::now() < end; ++i)
                std::this_thread::sleep_for(20ms);
        }
    }

    // The printer or the job stopped: the job is taken out of the queue, so that the page
    // saved instead does not come out as well.
    void stopped(int job, const JobState &s)
    {
        outcome(s.printerStopped ? Result::PrinterStopped : Result::JobStopped);
        delivery_.reason = s.reason;
        if (over(s.state))
            return;
        const QString &printer = delivery_.printer;
        close(watchdog_, http_);
        http_ = connect(watchdog_, Clock::now() + kSettleLimit, false);
        if (http_ && cancelJob(http_.get(), printer, job)) {
            delivery_.jobCancelled = true;
            return;
        }
        // It may have ended meanwhile: printed after all, or not there to print.
        const JobState now
            = http_ && !watchdog_.cut() ? stateOf(http_.get(), printer, job) : JobState();
        if (now.answered && now.state == IPP_JSTATE_COMPLETED)
            outcome(Result::Printed);
        else if (!now.answered || !over(now.state))
            delivery_.mayStillPrint = true;
    }

    const QByteArray &pdf_;
    const QString &title_;
    const std::chrono::milliseconds limit_;
    Watchdog watchdog_;
    Http http_{nullptr, &httpClose};
    PrintDelivery delivery_;
};

} // namespace

extern "C" Q_DECL_EXPORT void operazioniSendToDefaultPrinter(const QByteArray &pdf,
                                                             const QString &title,
                                                             std::chrono::milliseconds limit,
                                                             const std::atomic<bool> &cancelled,
                                                             PrintDelivery &delivery)
{
    // A connection cut by the watchdog while libcups writes raises SIGPIPE: on this thread it
    // is to be a failed write, not the end of the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    delivery = Delivery(pdf, title, limit, cancelled).run();
}
