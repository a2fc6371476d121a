#include "platform/CupsDelivery.h"

#include "platform/cups/CupsModule.h"

#include <QLibrary>

#include <map>
#include <mutex>

PrintDelivery sendToDefaultPrinter(const QString &modulePath, const QByteArray &pdf,
                                   const QString &title, std::chrono::milliseconds limit,
                                   const std::atomic<bool> &cancelled)
{
    // Loaded once and kept: a module that is missing or does not load is no print service.
    static std::mutex mutex;
    static std::map<QString, SendToDefaultPrinter> loaded;
    SendToDefaultPrinter send = nullptr;
    {
        const std::lock_guard lock(mutex);
        auto it = loaded.find(modulePath);
        if (it == loaded.end()) {
            QLibrary library(modulePath);
            it = loaded
                     .emplace(modulePath,
                              reinterpret_cast<SendToDefaultPrinter>(
                                  library.resolve(kSendToDefaultPrinterSymbol)))
                     .first;
        }
        send = it->second;
    }
    PrintDelivery delivery;
    if (send)
        send(pdf, title, limit, cancelled, delivery);
    return delivery;
}
