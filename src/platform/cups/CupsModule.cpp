#include "platform/cups/CupsModule.h"

#include <cups/cups.h>

#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct Deadline
{
    Clock::time_point end;
    const std::atomic<bool> *cancelled;
    bool passed = false;
};

// Called by libcups while it waits for the server: 1 waits on, 0 ends the wait as failed.
int keepWaiting(http_t *, void *data)
{
    auto *deadline = static_cast<Deadline *>(data);
    if (deadline->cancelled->load() || Clock::now() >= deadline->end)
        deadline->passed = true;
    return deadline->passed ? 0 : 1;
}

QStringList installedPrinters(http_t *http)
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t *response = cupsDoRequest(http, request, "/");
    QStringList names;
    for (ipp_attribute_t *a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
         a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names << QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(response);
    return names;
}

} // namespace

namespace {

PrintDelivery deliver(const QByteArray &pdf, const QString &title, std::chrono::milliseconds limit,
                      const std::atomic<bool> &cancelled)
{
    using Result = PrintDelivery::Result;
    Deadline deadline{Clock::now() + limit, &cancelled};
    const auto failed = [&deadline](Result otherwise, const QString &printer = {}) {
        PrintDelivery delivery;
        delivery.result = deadline.passed ? Result::NoAnswer : otherwise;
        delivery.printer = printer;
        if (delivery.result == Result::Refused)
            delivery.reason = QString::fromUtf8(cupsLastErrorString());
        return delivery;
    };

    // A server that cannot be reached at all is no print service on this machine.
    std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     int(limit.count()), nullptr),
        &httpClose);
    if (!http)
        return failed(Result::NoPrinter);
    // Every wait for the server is cut into short ones, each of which asks keepWaiting().
    httpSetTimeout(http.get(), 0.1, keepWaiting, &deadline);

    QString name;
    if (cups_dest_t *dest = cupsGetNamedDest(http.get(), nullptr, nullptr)) {
        name = QString::fromUtf8(dest->name);
        cupsFreeDests(1, dest);
    } else if (deadline.passed) {
        return failed(Result::NoAnswer);
    } else {
        const QStringList printers = installedPrinters(http.get());
        if (printers.size() != 1) {
            PrintDelivery delivery
                = failed(printers.isEmpty() ? Result::NoPrinter : Result::NoDefault);
            delivery.printers = printers;
            return delivery;
        }
        name = printers.front();
    }

    const QByteArray queue = name.toUtf8();
    const QByteArray docName = title.toUtf8();
    const int job = cupsCreateJob(http.get(), queue.constData(), docName.constData(), 0, nullptr);
    if (job == 0)
        return failed(Result::Refused, name);
    const bool sent = cupsStartDocument(http.get(), queue.constData(), job, docName.constData(),
                                        CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size()))
            == HTTP_STATUS_CONTINUE
        && cupsFinishDocument(http.get(), queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!sent) {
        PrintDelivery delivery = failed(Result::Refused, name);
        // A job left without its document would hold the queue.
        if (!deadline.passed)
            cupsCancelJob2(http.get(), queue.constData(), job, 0);
        return delivery;
    }
    PrintDelivery delivery;
    delivery.result = Result::Printed;
    delivery.printer = name;
    return delivery;
}

} // namespace

extern "C" Q_DECL_EXPORT void operazioniSendToDefaultPrinter(const QByteArray &pdf,
                                                             const QString &title,
                                                             std::chrono::milliseconds limit,
                                                             const std::atomic<bool> &cancelled,
                                                             PrintDelivery &delivery)
{
    delivery = deliver(pdf, title, limit, cancelled);
}
