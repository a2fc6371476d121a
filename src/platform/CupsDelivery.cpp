#include "platform/CupsDelivery.h"

#include "platform/cups/CupsModule.h"

#include <QLibrary>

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
