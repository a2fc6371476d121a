#include "platform/CupsDelivery.h"

#include "platform/cups/CupsModule.h"
#include "system/Worker.h"

#include <QLibrary>

#include <algorithm>

PrintDelivery sendToDefaultPrinter(const QString &modulePath, const QByteArray &pdf,
                                   const QString &title, std::chrono::milliseconds limit,
                                   const std::atomic<bool> &cancelled)
{
    // Loaded at the first page and kept for the rest of the run; a module that is missing or
    // does not load is no print service.
    const auto send = reinterpret_cast<SendToDefaultPrinter>(
        QLibrary::resolve(modulePath, kSendToDefaultPrinterSymbol));
    PrintDelivery delivery;
    if (send)
        send(pdf, title, limit, cancelled, delivery);
    return delivery;
}

// A page on its way to the printer.
struct PrintSender::Page
{
    QByteArray pdf;
    QString title;
    std::atomic<bool> cancelled{false};
    std::chrono::steady_clock::time_point giveUpAt;
};

PrintSender::PrintSender(QString modulePath, std::chrono::milliseconds limit)
    : modulePath_(std::move(modulePath))
    , limit_(limit)
    , worker_(std::make_unique<Worker>(QStringLiteral("stampa")))
    , context_(std::make_unique<QObject>())
{ }

PrintSender::~PrintSender() = default;

void PrintSender::send(const QByteArray &pdf, const QString &title,
                       std::function<void(PrintDelivery)> done)
{
    auto page = std::make_shared<Page>();
    page->pdf = pdf;
    page->title = title;
    // The worker ends by itself in time; past a little more the page is taken as lost all the
    // same.
    const std::chrono::milliseconds giveUpAfter = longestDelivery(limit_) + std::chrono::seconds(1);
    page->giveUpAt = std::chrono::steady_clock::now() + giveUpAfter;
    call_ = std::make_unique<WorkerCall<PrintDelivery>>(worker_->call<PrintDelivery>(
        context_.get(), giveUpAfter,
        [page, module = modulePath_, limit = limit_] {
            return sendToDefaultPrinter(module, page->pdf, page->title, limit, page->cancelled);
        },
        [this, page] {
            // A worker stuck in the system: what became of the page is not known. It is left to
            // end by itself.
            page->cancelled = true;
            worker_->stop(std::chrono::milliseconds(0));
            PrintDelivery delivery;
            delivery.result = PrintDelivery::Result::NoAnswer;
            delivery.mayStillPrint = true;
            return delivery;
        },
        [this, done = std::move(done)](PrintDelivery delivery) {
            // Each page goes from a thread of its own, which ends with it: libcups keeps, for
            // each thread, the print server it found, and every page looks for it afresh.
            worker_->stop();
            if (done)
                done(delivery);
        }));
    page_ = std::move(page);
}

bool PrintSender::busy() const
{
    return call_ && !call_->answered();
}

void PrintSender::finish()
{
    if (!busy())
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    const auto until = [](Clock::time_point end) {
        return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()),
                        std::chrono::milliseconds(0));
    };
    call_->waitForAnswer(until(std::min(page_->giveUpAt, now + limit_)));
    page_->cancelled = true;
    call_->waitForAnswer(until(std::min(page_->giveUpAt, now + limit_ + 2 * kSettleLimit)));
    call_->answerNow();
}
