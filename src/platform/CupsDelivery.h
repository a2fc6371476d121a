#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QObject;
class Worker;
template<class R>
class WorkerCall;

// What became of a page handed to the print service.
struct PrintDelivery
{
    enum class Result {
        Printed, // the printer's queue took the job, and kept it going while it was followed
        NoPrinter, // no print service, or no printer installed
        NoDefault, // several printers installed, none the default
        Refused, // the printer did not take the job
        NoAnswer, // the print service did not answer in time
        PrinterStopped, // the queue took the job, but the printer is stopped or paused
        JobStopped, // the queue took the job, but the job stopped or was aborted
    };
    Result result = Result::NoPrinter;
    // The printer that took or refused the page.
    QString printer;
    // The printers installed, when none is the default.
    QStringList printers;
    // The print service's own words for a refusal or a stop.
    QString reason;
    // The job left in the queue was cancelled, so the page will not come out.
    bool jobCancelled = false;
    // The queue may hold the job still: it could neither be followed nor cancelled.
    bool mayStillPrint = false;
};

// After the queue took a page, its job is followed this long for a stop of the printer or the
// job.
inline constexpr std::chrono::milliseconds kFollowJobFor{3000};
// Each question asked to make an outcome certain (where a page whose answer was lost went,
// cancelling a job) has this long.
inline constexpr std::chrono::milliseconds kSettleLimit{2500};
// The longest sendToDefaultPrinter() takes with a time limit of `limit`, cancelled or not.
constexpr std::chrono::milliseconds longestDelivery(std::chrono::milliseconds limit)
{
    return 2 * limit + 2 * kSettleLimit + kFollowJobFor + std::chrono::milliseconds(500);
}

// Sends a PDF to the default printer of the print service (CUPS_SERVER's, or the system's),
// or to the only printer installed when none is the default, then follows the job for a while.
// Finding the printer and sending the page have `limit` each; once it has passed, or once
// `cancelled` is set, it gives up, as NoAnswer unless the queue took the page: then the job is
// left to print. It blocks: run it off the user-interface thread.
// The print service is reached through the print module at `modulePath`, loaded at the first
// call; without it there is no print service (NoPrinter).
PrintDelivery sendToDefaultPrinter(const QString &modulePath, const QByteArray &pdf,
                                   const QString &title, std::chrono::milliseconds limit,
                                   const std::atomic<bool> &cancelled);

// Sends pages to the print service one at a time, from a worker thread, so that a print service
// that does not answer never holds up the screens. What became of a page comes back on the
// thread that sent it.
class PrintSender
{
public:
    // Pages go through the print module at `modulePath`, with a time limit of `limit`.
    PrintSender(QString modulePath, std::chrono::milliseconds limit);
    ~PrintSender();
    PrintSender(const PrintSender &) = delete;
    PrintSender &operator=(const PrintSender &) = delete;

    // Sends a page; `done` gets what became of it, once, on this thread: the print service's
    // answer, or NoAnswer (the page may still print) when the worker has not ended in time.
    void send(const QByteArray &pdf, const QString &title, std::function<void(PrintDelivery)> done);
    // Whether a page is on its way: its `done` has not been called yet.
    bool busy() const;
    // Blocks until the page on its way is settled, and calls its `done` (for closing). The page
    // gets the time it would have had to reach the printer; then the worker gives up sending it,
    // and only makes sure the queue does not print it as well as the PDF.
    void finish();

private:
    struct Page;

    QString modulePath_;
    std::chrono::milliseconds limit_;
    std::unique_ptr<Worker> worker_;
    std::shared_ptr<Page> page_;
    std::unique_ptr<WorkerCall<PrintDelivery>> call_;
    // Where the answers come; no answer comes once it is gone.
    std::unique_ptr<QObject> context_;
};
