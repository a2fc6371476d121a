#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>

// What became of a page handed to the print service.
struct PrintDelivery
{
    enum class Result {
        Printed, // the default printer accepted the job
        NoPrinter, // no print service, or no printer installed
        NoDefault, // several printers installed, none the default
        Refused, // the printer did not take the job
        NoAnswer, // the print service did not answer in time
    };
    Result result = Result::NoPrinter;
    // The printer that took or refused the page.
    QString printer;
    // The printers installed, when none is the default.
    QStringList printers;
    // The print service's own words for a refusal.
    QString reason;
};

// Sends a PDF to the default printer of the print service (CUPS_SERVER's, or the system's),
// or to the only printer installed when none is the default. Gives up, as NoAnswer, once
// `limit` has passed or `cancelled` is set. It blocks: run it off the user-interface thread.
// The print service is reached through the print module at `modulePath`, loaded at the first
// call; without it there is no print service (NoPrinter).
PrintDelivery sendToDefaultPrinter(const QString &modulePath, const QByteArray &pdf,
                                   const QString &title, std::chrono::milliseconds limit,
                                   const std::atomic<bool> &cancelled);
