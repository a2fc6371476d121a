#include "ScreenWiring.h"
#include "results/ResultsFixture.h"
#include "support/DelayingProxy.h"
#include "support/Fakes.h"
#include "support/PdfWords.h"
#include "support/PrivateCups.h"
#include "support/ScreenFixture.h"

#include "interfaces/TextFiles.h"
#include "platform/QtPrinter.h"
#include "screens/common/Program.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "system/FolderFiles.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QString &pdf)
{
    return runTool(u"pdftotext"_s, {pdf, u"-"_s});
}

int imagesIn(const QString &pdf)
{
    // Two heading rows, then one row an image.
    return int(runTool(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts).size())
        - 2;
}

const QString kSaved = u": la pagina è stata salvata nel file\n"_s;
const QString kCancelledAndSaved
    = u": la stampa in coda è stata annullata e la pagina è stata salvata nel file\n"_s;

} // namespace

// Printing against a real print server of the test's own.
class TestCupsPrinting : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;
    std::unique_ptr<DelayingProxy> proxy;
    QTemporaryDir folder;
    FakeClock clock;
    ScriptedRandom random;
    MessageRecorder messages;
    SoundRecorder sound;
    std::unique_ptr<FolderFiles> files;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Program> program;

    QStringList pdfsSaved() const { return QDir(folder.path()).entryList({u"*.pdf"_s}); }
    int completedJobs(const QString &queue) const
    {
        QString out;
        cups->run(u"lpstat"_s, {u"-W"_s, u"completed"_s, u"-o"_s, queue}, &out);
        return int(out.split(u'\n', Qt::SkipEmptyParts).size());
    }
    // Jobs of the queue not yet completed, cancelled or aborted.
    QStringList jobsLeft() const
    {
        QString out;
        cups->run(u"lpstat"_s, {u"-o"_s}, &out);
        return out.split(u'\n', Qt::SkipEmptyParts);
    }
    // The program reaches the print server through a line that holds back every reply.
    void throughSlowLine(std::chrono::milliseconds delay)
    {
        proxy = std::make_unique<DelayingProxy>(folder.filePath(u"slow.sock"_s), cups->socket());
        proxy->setDelay(delay);
        QVERIFY(proxy->start());
        qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(u"slow.sock"_s)));
    }
    void addDefaultPrinter()
    {
        QVERIFY(cups->addPrinter(u"PDF"_s));
        QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));
    }
    QWidget *printButton(bool certificate)
    {
        if (certificate) {
            auto *f = program->showForm<FrmAttestato>();
            return controlOf<QWidget>(f, u"Option5(0)"_s);
        }
        auto *f = program->showForm<FrmStampaEsercizio>();
        return controlOf<QWidget>(f, u"Option1(2)"_s);
    }
    void waitForThePrinter() { QTRY_VERIFY_WITH_TIMEOUT(!printer->busy(), 20000); }
    // The program under test, printing through the print module at `module`.
    void startProgram(const QString &module)
    {
        program.reset();
        flushDeletes();
        printer = std::make_unique<QtPrinter>(messages, folder.path(), module);
        program
            = std::make_unique<Program>(Services{clock, random, *printer, messages, *files, sound},
                                        u"operazioni"_s, makeScreen);
        program->setModalWaits(false);
        Stato &s = program->stato();
        fillLog(s, 20);
        s.esatteValutazione = 17;
        s.nomeAlunno = u"Mario"_s;
        s.testoObiettivo = u"CALCOLO DEL RISULTATO"_s;
    }

private slots:
    void init()
    {
        cups = std::make_unique<PrivateCups>();
        if (!cups->start())
            QSKIP(qPrintable(u"no print server of the test's own: "_s + cups->error()));
        // Only this process, the program under test, sees the private server and its printers.
        qputenv("CUPS_SERVER", QFile::encodeName(cups->socket()));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(cups->clientFolder()));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        for (const QString &pdf : pdfsSaved())
            QFile::remove(folder.filePath(pdf));
        messages.shown.clear();
        files = std::make_unique<FolderFiles>(folder.path());
        startProgram(QStringLiteral(OPERAZIONI_CUPS_MODULE_PATH));
    }
    void cleanup()
    {
        program.reset();
        printer.reset();
        flushDeletes();
        proxy.reset();
        cups.reset();
        qunsetenv("CUPS_SERVER");
        qunsetenv("CUPS_SERVERROOT");
    }

    void printsBothDocumentsOnTheDefaultPrinter()
    {
        QVERIFY(cups->addPrinter(u"PDF"_s));
        QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));

        PRESS(printButton(false));
        waitForThePrinter();
        QCOMPARE(messages.shown, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 1, 20000);
        QVERIFY2(textOf(cups->pageOf(u"PDF"_s)).contains(u"Esercizio n.1"_s), cups->log());

        PRESS(printButton(true));
        waitForThePrinter();
        QCOMPARE(messages.shown, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 2, 20000);
        QCOMPARE(imagesIn(cups->pageOf(u"PDF"_s)), 1);
        QCOMPARE(pdfsSaved(), QStringList());
        QVERIFY(printer->lastPdfPath().isEmpty());
    }

    void aRefusedPageIsSavedAndTold()
    {
        QVERIFY(cups->addPrinter(u"PDF"_s));
        QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));
        QVERIFY(cups->run(u"cupsreject"_s, {u"PDF"_s}));

        PRESS(printButton(true));
        waitForThePrinter();
        QCOMPARE(pdfsSaved().size(), 1);
        const QString saved = printer->lastPdfPath();
        // With the server's own reason.
        QCOMPARE(messages.shown,
                 QStringList{u"La stampante PDF ha rifiutato la pagina (Destination \"PDF\" is "
                             u"not accepting jobs.)"_s
                             + kSaved + QDir::toNativeSeparators(saved)});
        QCOMPARE(imagesIn(saved), 1);
        QCOMPARE(completedJobs(u"PDF"_s), 0);
    }

    // Without its print module (not installed, or not loadable) the program reaches no print
    // service: the page is saved and the user told, as on a machine without printers.
    void withoutThePrintModule()
    {
        QVERIFY(cups->addPrinter(u"PDF"_s));
        QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));
        startProgram(folder.filePath(u"no-such-module.so"_s));

        PRESS(printButton(false));
        waitForThePrinter();
        QCOMPARE(pdfsSaved().size(), 1);
        QCOMPARE(messages.shown,
                 QStringList{u"Nessuna stampante disponibile"_s + kSaved
                             + QDir::toNativeSeparators(printer->lastPdfPath())});
        QVERIFY(textOf(printer->lastPdfPath()).contains(u"Esercizio n.1"_s));
        QCOMPARE(completedJobs(u"PDF"_s), 0);
    }

    // Which printer takes a page when none is the default.
    void withoutADefaultPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("message");
        QTest::newRow("none installed") << QStringList() << u"Nessuna stampante disponibile"_s;
        QTest::newRow("only one: it prints") << QStringList{u"Aula"_s} << QString();
        QTest::newRow("two: named")
            << QStringList{u"Aula"_s, u"Segreteria"_s}
            << u"Nessuna stampante è impostata come predefinita (stampanti installate: Aula, "
               u"Segreteria)"_s;
    }
    void withoutADefaultPrinter()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, message);
        for (const QString &name : printers)
            QVERIFY(cups->addPrinter(name));

        PRESS(printButton(false));
        waitForThePrinter();
        if (message.isEmpty()) {
            QCOMPARE(messages.shown, QStringList());
            QTRY_COMPARE_WITH_TIMEOUT(completedJobs(printers[0]), 1, 20000);
            QVERIFY(textOf(cups->pageOf(printers[0])).contains(u"Esercizio n.1"_s));
            QCOMPARE(pdfsSaved(), QStringList());
        } else {
            QCOMPARE(pdfsSaved().size(), 1);
            QCOMPARE(
                messages.shown,
                QStringList{message + kSaved + QDir::toNativeSeparators(printer->lastPdfPath())});
            QVERIFY(textOf(printer->lastPdfPath()).contains(u"Esercizio n.1"_s));
        }
    }

    // A print server that has stopped answering: the screens go on, a second press on the
    // print button is not taken, and after the time limit the page is saved as a PDF.
    void aServerThatDoesNotAnswerHoldsNothingUp()
    {
        QVERIFY(cups->addPrinter(u"PDF"_s));
        QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));
        QWidget *stampa = printButton(false);
        cups->pause();

        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
        ticker.start(20);
        PRESS(stampa);
        QVERIFY(printer->busy());
        QTRY_VERIFY(ticks >= 5);
        // While the page is on its way the printer takes no other one, from either print button.
        // (The press comes after the double-click interval: it is a press of its own.)
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        PRESS(stampa);
        PRESS(printButton(true));
        QVERIFY(!printer->printLine(u"altra pagina"_s));
        QVERIFY(printer->busy());
        const int ticksBefore = ticks;
        waitForThePrinter();
        // The user-interface thread kept running timers through the whole wait.
        QVERIFY2(ticks > ticksBefore + 10, qPrintable(QString::number(ticks - ticksBefore)));
        cups->resume();

        QCOMPARE(pdfsSaved().size(), 1);
        QCOMPARE(messages.shown,
                 QStringList{u"Il servizio di stampa non risponde"_s + kSaved
                             + QDir::toNativeSeparators(printer->lastPdfPath())});
        QVERIFY(textOf(printer->lastPdfPath()).contains(u"Esercizio n.1"_s));
        // Once the page is dealt with, the printer takes pages again.
        PRESS(stampa);
        waitForThePrinter();
        QCOMPARE(messages.shown.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 1, 20000);
    }

    // Every reply of the server comes late: the page is printed and nothing else is told,
    // saved or left in the queue.
    void aSlowServerPrintsThePage_data()
    {
        QTest::addColumn<int>("delayMs");
        for (int ms : {0, 100, 500, 1500})
            QTest::newRow(qPrintable(u"replies %1 ms late"_s.arg(ms))) << ms;
    }
    void aSlowServerPrintsThePage()
    {
        QFETCH(int, delayMs);
        addDefaultPrinter();
        throughSlowLine(std::chrono::milliseconds(delayMs));

        PRESS(printButton(false));
        waitForThePrinter();
        QCOMPARE(messages.shown.join(u'|'), QString());
        QCOMPARE(pdfsSaved(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 1, 20000);
        QVERIFY2(textOf(cups->pageOf(u"PDF"_s)).contains(u"Esercizio n.1"_s), cups->log());
        QCOMPARE(jobsLeft(), QStringList());
    }

    // The whole page reaches the server, but its answer never comes back. What became of the
    // page is asked again: a page printed is not saved (and printed again by the teacher); one
    // held in a stopped queue is taken out of it before its PDF is saved.
    void theAnswerToThePageIsLost_data()
    {
        QTest::addColumn<bool>("queueEnabled");
        QTest::newRow("the server printed it") << true;
        QTest::newRow("the stopped queue holds it") << false;
    }
    void theAnswerToThePageIsLost()
    {
        QFETCH(bool, queueEnabled);
        addDefaultPrinter();
        if (!queueEnabled)
            QVERIFY(cups->run(u"cupsdisable"_s, {u"PDF"_s}));
        throughSlowLine(std::chrono::milliseconds(0));
        proxy->setHoldAfterDocument(true);

        PRESS(printButton(false));
        waitForThePrinter();
        if (queueEnabled) {
            QCOMPARE(messages.shown.join(u'|'), QString());
            QCOMPARE(pdfsSaved(), QStringList());
            QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 1, 20000);
            QVERIFY(textOf(cups->pageOf(u"PDF"_s)).contains(u"Esercizio n.1"_s));
        } else {
            QCOMPARE(pdfsSaved().size(), 1);
            QCOMPARE(messages.shown,
                     QStringList{u"La stampante PDF è ferma (Paused)"_s + kCancelledAndSaved
                                 + QDir::toNativeSeparators(printer->lastPdfPath())});
            QCOMPARE(jobsLeft(), QStringList());
            QVERIFY(cups->run(u"cupsenable"_s, {u"PDF"_s}));
            QCOMPARE(jobsLeft(), QStringList());
            QVERIFY(!QFile::exists(cups->pageOf(u"PDF"_s)));
        }
        QCOMPARE(jobsLeft(), QStringList());
    }

    // After the server took the page, the printer stops or the job does: the teacher is told what
    // happened, the job is taken out of the queue and the page saved as a PDF.
    void aPrinterThatStopsIsTold_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("message");
        QTest::newRow("queue paused by cupsdisable")
            << u"paused"_s << u"La stampante PDF è ferma (Paused)"_s + kCancelledAndSaved;
        QTest::newRow("output cannot be written: the printer stops")
            << u"stop-printer"_s << u"La stampante PDF è ferma"_s + kCancelledAndSaved;
        QTest::newRow("output cannot be written: the job is aborted")
            << u"abort-job"_s << u"La stampa sulla stampante PDF si è interrotta"_s + kSaved;
    }
    void aPrinterThatStopsIsTold()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, message);
        if (trouble == u"paused"_s) {
            addDefaultPrinter();
            QVERIFY(cups->run(u"cupsdisable"_s, {u"PDF"_s}));
        } else {
            // A device that takes no byte: every write of the backend fails.
            QVERIFY(cups->addPrinter(u"PDF"_s, u"serial:/dev/full"_s,
                                     {u"printer-error-policy="_s + trouble}));
            QVERIFY(cups->run(u"lpadmin"_s, {u"-d"_s, u"PDF"_s}));
        }

        PRESS(printButton(false));
        waitForThePrinter();
        QCOMPARE(pdfsSaved().size(), 1);
        QCOMPARE(messages.shown,
                 QStringList{message + QDir::toNativeSeparators(printer->lastPdfPath())});
        QVERIFY(textOf(printer->lastPdfPath()).contains(u"Esercizio n.1"_s));
        QCOMPARE(jobsLeft(), QStringList());
    }

    // The program is closed with a page on its way: it is printed, or saved and told, before the
    // program ends, and never left to neither.
    void closingWithAPageOnItsWay_data()
    {
        QTest::addColumn<bool>("serverStopped");
        QTest::newRow("the server answers slowly: printed") << false;
        QTest::newRow("the server does not answer: saved") << true;
    }
    void closingWithAPageOnItsWay()
    {
        QFETCH(bool, serverStopped);
        addDefaultPrinter();
        if (serverStopped)
            cups->pause();
        else
            throughSlowLine(std::chrono::milliseconds(500));
        PRESS(printButton(false));
        QVERIFY(printer->busy());

        QElapsedTimer closing;
        closing.start();
        program.reset();
        flushDeletes();
        printer.reset();
        const qint64 waited = closing.elapsed();
        cups->resume();
        QVERIFY2(waited < QtPrinter::kPrintLimit.count() + 2000,
                 qPrintable(QString::number(waited)));
        if (serverStopped) {
            QCOMPARE(pdfsSaved().size(), 1);
            const QString saved = folder.filePath(pdfsSaved()[0]);
            QCOMPARE(messages.shown,
                     QStringList{u"Il servizio di stampa non risponde"_s + kSaved
                                 + QDir::toNativeSeparators(saved)});
            QVERIFY(textOf(saved).contains(u"Esercizio n.1"_s));
            QCOMPARE(completedJobs(u"PDF"_s), 0);
        } else {
            QCOMPARE(messages.shown, QStringList());
            QCOMPARE(pdfsSaved(), QStringList());
            QTRY_COMPARE_WITH_TIMEOUT(completedJobs(u"PDF"_s), 1, 20000);
        }
        QCOMPARE(jobsLeft(), QStringList());
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_CupsPrinting.moc"
