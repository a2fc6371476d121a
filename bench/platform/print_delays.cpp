// What a print comes to when the print server answers late: a private print server behind a
// line that holds back every reply by D, for D from 0 to 1.5 s, several trials each. For each
// trial: whether the page came out of the printer, whether a PDF was saved, what the teacher
// was told, and whether a job was left in the queue. Run by bench/print-delays (needs root for
// its own print server).
//   print_delays [trials]   (default 5)

#include "support/DelayingProxy.h"
#include "support/Fakes.h"
#include "support/PrivateCups.h"

#include "platform/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void printOnePage(QtPrinter &printer)
{
    printer.setDocumentName(u"esercizi-eseguiti"_s);
    printer.setFontName(u"Courier"_s);
    printer.setFontSize(12);
    for (int i = 1; i <= 35; ++i) {
        printer.setCurrentX(1000);
        printer.printLine(u" 7 x  8 = .  56  ........................ (s.%1)"_s.arg(i));
    }
    printer.endDoc();
    while (printer.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

int count(const PrivateCups &cups, const QStringList &arguments)
{
    QString out;
    cups.run(u"lpstat"_s, arguments, &out);
    return int(out.split(u'\n', Qt::SkipEmptyParts).size());
}

// The message without the file's path, which differs at every trial.
QString toldOf(const QStringList &shown)
{
    if (shown.isEmpty())
        return u"(nothing)"_s;
    QString text = shown.last();
    text = text.left(text.indexOf(u'\n'));
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    PrivateCups cups;
    if (!cups.start()) {
        std::printf("no print server of our own: %s\n", qPrintable(cups.error()));
        return 1;
    }
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups.clientFolder()));
    cups.addPrinter(u"PDF"_s);
    cups.run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s});
    QTemporaryDir lineFolder;
    QTemporaryDir folder;
    const QString line = lineFolder.filePath(u"slow.sock"_s);
    qputenv("CUPS_SERVER", QFile::encodeName(line));

    std::printf("%-7s %-8s %-7s %-6s %-9s %-6s  %s\n", "delay", "trials", "printed", "pdf",
                "jobs left", "secs", "told (times)");
    for (int ms : {0, 100, 250, 500, 750, 1000, 1500}) {
        int printed = 0, pdfs = 0, left = 0;
        double seconds = 0;
        QMap<QString, int> told;
        for (int t = 0; t < trials; ++t) {
            DelayingProxy proxy(line, cups.socket());
            proxy.setDelay(std::chrono::milliseconds(ms));
            if (!proxy.start())
                return 1;
            MessageRecorder messages;
            const int before = count(cups, {u"-W"_s, u"completed"_s, u"-o"_s, u"PDF"_s});
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            QElapsedTimer clock;
            clock.start();
            {
                QtPrinter printer(messages, folder.path(),
                                  QStringLiteral(OPERAZIONI_CUPS_MODULE_PATH));
                printOnePage(printer);
            }
            seconds += clock.elapsed() / 1000.0;
            proxy.stop();
            // A job taken by the queue is done within a few seconds with this printer.
            for (int i = 0; i < 100 && count(cups, {u"-o"_s}) > 0; ++i)
                QThread::msleep(100);
            const int completed
                = count(cups, {u"-W"_s, u"completed"_s, u"-o"_s, u"PDF"_s}) - before;
            // Cancelled jobs are listed as completed too: the page file tells a printed one.
            const bool out = completed > 0 && QFile::exists(cups.pageOf(u"PDF"_s));
            printed += out ? 1 : 0;
            QFile::remove(cups.pageOf(u"PDF"_s));
            pdfs += int(QDir(folder.path()).entryList({u"*.pdf"_s}).size());
            const int pending = count(cups, {u"-o"_s});
            left += pending;
            if (pending > 0)
                cups.run(u"cancel"_s, {u"-a"_s});
            ++told[toldOf(messages.shown)];
        }
        QStringList toldList;
        for (auto it = told.cbegin(); it != told.cend(); ++it)
            toldList << u"%1 (%2)"_s.arg(it.key()).arg(it.value());
        std::printf("%4.2f s  %-8d %-7d %-6d %-9d %-6.1f  %s\n", ms / 1000.0, trials, printed, pdfs,
                    left, seconds / trials, qPrintable(toldList.join(u"; "_s)));
        std::fflush(stdout);
    }
    return 0;
}
