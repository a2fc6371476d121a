#pragma once

// What the print module exports: one function that sends a page to the print service. The
// module alone links libcups (and what it brings: TLS, Kerberos, service discovery); the
// program reaches it through QLibrary (platform/CupsDelivery) at the first page it prints.

#include "platform/CupsDelivery.h"

using SendToDefaultPrinter
    = void (*)(const QByteArray &pdf, const QString &title, std::chrono::milliseconds limit,
               const std::atomic<bool> &cancelled, PrintDelivery &delivery);
inline constexpr char kSendToDefaultPrinterSymbol[] = "operazioniSendToDefaultPrinter";
