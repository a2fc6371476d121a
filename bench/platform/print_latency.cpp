// How long one print keeps the user-interface thread busy, with a working printer, with a
// print server stopped by SIGSTOP, and without a print service. For each: the time the calls
// of one page take (composing and endDoc), the longest the event loop went without running a
// 1 ms timer from the first call until the outcome, and the time until the outcome.

#include "support/Fakes.h"
#include "support/PrivateCups.h"

#include "platform/QtPrinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Figures
{
    double callsMs = 0;
    double longestStallMs = 0;
    double outcomeMs = 0;
};

// One page as the exercise list prints it: a heading and 35 lines of Courier.
Figures printOnePage(QtPrinter &printer)
{
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start(1);
    QCoreApplication::processEvents();

    clock.start();
    lastTick = 0;
    printer.setDocumentName(u"esercizi-eseguiti"_s);
    printer.setFontName(u"Courier"_s);
    printer.setFontSize(16);
    printer.setCurrentX(1000);
    printer.setCurrentY(1000);
    printer.printLine(u"Nome Mario    Data di stampa 13/12/2026"_s);
    printer.setFontSize(12);
    printer.setFontBold(true);
    for (int i = 1; i <= 35; ++i) {
        printer.setCurrentX(1000);
        printer.printLine(u" 7 x  8 = .  56  ........................ (s.%1)"_s.arg(i));
    }
    printer.endDoc();
    const qint64 calls = clock.nsecsElapsed();
    longest = std::max(longest, calls - lastTick);
    lastTick = calls;
    while (printer.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 outcome = clock.nsecsElapsed();
    longest = std::max(longest, outcome - lastTick);
    return {calls / 1e6, longest / 1e6, outcome / 1e6};
}

void report(const char *what, QtPrinter &printer, int runs)
{
    std::vector<Figures> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(printOnePage(printer));
    const auto median = [&all](double Figures::*field) {
        std::vector<double> v;
        for (const Figures &f : all)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto worst = [&all](double Figures::*field) {
        double m = 0;
        for (const Figures &f : all)
            m = std::max(m, f.*field);
        return m;
    };
    std::printf("%-28s calls %7.1f ms (max %7.1f)  longest stall %7.1f ms (max %7.1f)  "
                "outcome after %7.1f ms (max %7.1f)  [%d runs]\n",
                what, median(&Figures::callsMs), worst(&Figures::callsMs),
                median(&Figures::longestStallMs), worst(&Figures::longestStallMs),
                median(&Figures::outcomeMs), worst(&Figures::outcomeMs), runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    MessageRecorder messages;
    QtPrinter printer(messages, folder.path(), QStringLiteral(OPERAZIONI_CUPS_MODULE_PATH));
    // Fonts are read once, at the first print of a session; not counted below.
    printer.fontCount();

    {
        qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(u"no-print-service"_s)));
        report("no print service", printer, 7);
    }
    PrivateCups cups;
    if (!cups.start()) {
        std::printf("no print server of our own (%s): printer figures left out\n",
                    qPrintable(cups.error()));
        return 0;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(cups.socket()));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups.clientFolder()));
    cups.addPrinter(u"PDF"_s);
    cups.run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s});
    report("working printer", printer, 7);
    cups.run(u"cupsreject"_s, {u"PDF"_s});
    report("printer refusing jobs", printer, 3);
    cups.pause();
    report("print server stopped", printer, 2);
    cups.resume();
    std::printf("messages shown: %d\n", int(messages.shown.size()));
    return 0;
}
