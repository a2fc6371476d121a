// The printed pages of the results, composed without a screen: the list of the exercises done
// and the certificate, as calls to a recording printer.

#include "ResultsFixture.h"
#include "support/Fakes.h"
#include "support/PrinterRecorder.h"

#include "core/Colours.h"
#include "results/Certificate.h"
#include "results/ExerciseList.h"
#include "results/Grades.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The printing date given to every page in these tests; the list heading and the certificate's
// date line must show exactly this text.
const QString kDate = u"11/12/26"_s;

// Expected recorder calls that open block n of the exercise list: an empty line, the margin at x
// 1000, then the heading line. For n = 2 the last call is "line Esercizio n.2".
QStringList blockHeading(int n)
{
    return {u"empty"_s, u"x 1000"_s, u"line Esercizio n.%1"_s.arg(n)};
}

} // namespace

// Each slot drives the page code against a PrinterRecorder, which records each printer request as
// a text call, and a MessageRecorder, which collects the messages shown. init resets the state,
// the recorder and the messages before every slot and row.
class TestResultsPages : public QObject
{
    Q_OBJECT

    Stato s;
    PrinterRecorder printer;
    MessageRecorder messages;

    // Prints the exercise list for the current state with kDate, so expected lines can spell out
    // the date.
    void print() { printExerciseList(printer, messages, s, kDate); }

    // Expected calls for the log entries from..to inclusive: a margin reset and a line with the
    // entry's text from s.registro. For 21..25 that is ten strings. Entries are counted from 1.
    QStringList logCalls(int from, int to) const
    {
        QStringList calls;
        for (int i = from; i <= to; ++i)
            calls << u"x 1000"_s << u"line "_s + s.registro[i];
        return calls;
    }
    // Expected foot of the list: for exercises 1 to 3, an empty line, the margin, a place 500
    // units below the last (13000, 13500, 14000), and the total time line, then the end of the
    // document. The times come from init's tempiTotali, whose element 0 is not used.
    QStringList timeLines() const
    {
        QStringList calls;
        for (int k = 1; k <= 3; ++k)
            calls << u"empty"_s << u"x 1000"_s << u"y %1"_s.arg(13000 + 500 * (k - 1))
                  << u"line Eser. n.%1: Tempo tot. "_s.arg(k) + s.tempiTotali[k] + u" secondi"_s;
        return calls << u"end"_s;
    }

private slots:
    // A fresh recorder per row keeps failOn, fonts or pageOnItsWay set by one row out of the next.
    void init()
    {
        s = Stato();
        printer = PrinterRecorder();
        messages.shown.clear();
        s.tempiTotali = {QString(), u" 84"_s, u" 97"_s, u"105"_s};
    }

    // Blocks of ten under their headings, the times at the foot, the heading at 16 points.
    void exerciseListPage_data()
    {
        QTest::addColumn<int>("exercises");
        QTest::newRow("one block") << 10;
        QTest::newRow("three blocks, the last one short") << 25;
        QTest::newRow("past the third block: no fourth heading") << 33;
    }
    void exerciseListPage()
    {
        QFETCH(int, exercises);
        fillLog(s, exercises);
        s.nomeAlunno = u"Mario"_s;
        print();
        // The heading is placed at y 1000 at 16 points. The body then switches to 12 point bold
        // and starts at y 2000.
        QStringList expected{u"font Courier New"_s,
                             u"x 1000"_s,
                             u"y 1000"_s,
                             u"size 16"_s,
                             u"line Nome Mario    Data di stampa 11/12/26"_s,
                             u"size 12"_s,
                             u"bold 1"_s,
                             u"y 2000"_s};
        // Block k holds entries 10k+1..10k+10, clipped to the count, so 25 gives 1-10, 11-20 and
        // 21-25. Only the first three blocks get a heading. With 33 entries, 31-33 follow block
        // 3's lines without a heading of their own.
        for (int block = 0; block * 10 < exercises; ++block) {
            if (block < 3)
                expected << blockHeading(block + 1);
            expected << logCalls(block * 10 + 1, std::min(exercises, block * 10 + 10));
        }
        expected << timeLines();
        QCOMPARE(printer.calls, expected);
        QCOMPARE(printer.documentName, u"esercizi-eseguiti"_s);
        QVERIFY(messages.shown.isEmpty());
        // Whatever the count, the print leaves rigaCorrente at 4.
        QCOMPARE(s.rigaCorrente, int16_t(4));
    }

    // Without a name, a line to write it on; the heading shrinks by half points until it fits.
    void placeholderHeadingShrinksToFit()
    {
        fillLog(s, 10);
        print();
        const QString whole = u"Nomeutente '...................    Data di stampa 11/12/26"_s;
        QStringList heading{u"font Courier New"_s, u"x 1000"_s, u"y 1000"_s};
        double size = 16;
        // Repeats the shrinking rule: each character is taken as 0.6 of the point size at 20 units
        // per point, plus the 1000 margin. The size drops by 0.5 until the line fits within
        // Printer::kA4PrintableWidth. For example, a 50-character line at 16 points needs 1000 +
        // 50*0.6*16*20 = 10600 units.
        for (;; size -= 0.5) {
            heading << u"size "_s + QString::number(size);
            if (1000 + whole.size() * 0.6 * size * 20 <= Printer::kA4PrintableWidth)
                break;
        }
        // Makes sure the placeholder heading is too wide at 16 points, so the shrinking was
        // actually exercised.
        QVERIFY(size < 16);
        // The name placeholder and the date part come as two separate text calls, not one line,
        // and the body size then goes back to 12.
        heading << u"text Nomeutente '..................."_s
                << u"text     Data di stampa 11/12/26"_s << u"size 12"_s;
        QCOMPARE(printer.calls.mid(0, heading.size()), heading);
    }

    // The log has 90 entries: a larger count prints those and stops.
    void countPastTheLogPrintsTheLog()
    {
        fillLog(s, kUltimoRegistro);
        // numOperazioni is set past the log's last index, to show that the printing is bounded by
        // the log rather than by the count.
        s.numOperazioni = kUltimoRegistro + 5;
        print();
        // Three block headings, the log, three times.
        QCOMPARE(printer.calls.filter(QRegularExpression(u"^line "_s)).size(),
                 3 + kUltimoRegistro + 3);
        // The entry at kUltimoRegistro is printed, so the log is indexed from 1 up to and
        // including kUltimoRegistro.
        QVERIFY(printer.calls.contains(u"line "_s + s.registro[kUltimoRegistro]));
        QCOMPARE(printer.calls.last(), u"end"_s);
    }

    void noCourierNoPage_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("chosen"); // empty: the message and nothing printed
        // Only an exact "Courier" or "Courier New" is accepted. This row offers both and expects
        // Courier. Case variants and other Courier families get the message and no printer calls
        // at all.
        QTest::newRow("Courier first")
            << QStringList{u"Courier"_s, u"Courier New"_s} << u"Courier"_s;
        QTest::newRow("look-alikes only")
            << QStringList{u"courier"_s, u"Courier 10 Pitch"_s, u"Arial"_s} << QString();
        QTest::newRow("no fonts") << QStringList() << QString();
    }
    void noCourierNoPage()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, chosen);
        fillLog(s, 10);
        printer.fonts = fonts;
        print();
        if (chosen.isEmpty()) {
            QCOMPARE(messages.shown, QStringList{QString::fromUtf8(kNoCourier)});
            // Without a usable font the page is never started: not even a font call reaches the
            // printer.
            QCOMPARE(printer.calls, QStringList());
        } else {
            QVERIFY(messages.shown.isEmpty());
            QCOMPARE(printer.calls.first(), u"font "_s + chosen);
            QCOMPARE(printer.calls.last(), u"end"_s);
        }
    }

    // A refused heading is left out; any other failure drops the page and says so.
    void printerFailure_data()
    {
        // failOn is matched as the start of a recorded call. The recorder records the refused call
        // with a leading "!".
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<bool>("printed");
        // Refusing either heading call only loses the heading. The printer refuses "y 14000", the
        // third time line's place in timeLines, and this drops the page like any other body call.
        QTest::newRow("heading place") << u"y 1000"_s << true;
        QTest::newRow("heading text") << u"text Nomeutente"_s << true;
        QTest::newRow("font") << u"font"_s << false;
        QTest::newRow("bold") << u"bold"_s << false;
        QTest::newRow("block heading") << u"line Esercizio n.2"_s << false;
        QTest::newRow("a log line") << u"line "_s + logLine(7) << false;
        QTest::newRow("a time's place") << u"y 14000"_s << false;
        QTest::newRow("end of document") << u"end"_s << false;
    }
    void printerFailure()
    {
        QFETCH(QString, failOn);
        QFETCH(bool, printed);
        // Twelve entries give two blocks, so "Esercizio n.2" exists, and entry 7 lies in the first
        // block.
        fillLog(s, 12);
        printer.failOn = failOn;
        print();
        // In every row the failing call must actually have been attempted.
        QVERIFY(std::any_of(printer.calls.cbegin(), printer.calls.cend(),
                            [&](const QString &call) { return call.startsWith(u"!"_s + failOn); }));
        if (printed) {
            QCOMPARE(printer.calls.last(), u"end"_s);
            // After a refused heading, the rest of the page still comes out whole, down to the
            // three time lines.
            QCOMPARE(printer.calls.mid(printer.calls.size() - timeLines().size()), timeLines());
            QVERIFY(messages.shown.isEmpty());
        } else {
            // Any other failure aborts the document instead of ending it, and shows kPrinterFailed
            // exactly once.
            QCOMPARE(printer.calls.last(), u"abort"_s);
            QVERIFY(!printer.calls.contains(u"end"_s));
            QCOMPARE(messages.shown, QStringList{QString::fromUtf8(kPrinterFailed)});
        }
    }

    void busyPrinterTakesNoPage()
    {
        fillLog(s, 10);
        // With a page already on its way, neither the list nor the certificate makes any printer
        // call or shows any message.
        printer.pageOnItsWay = true;
        print();
        printCertificate(printer, messages, [] { return PagePicture(); });
        QCOMPARE(printer.calls, QStringList());
        QVERIFY(messages.shown.isEmpty());
    }

    // The boundary of the rule and its message, which names the same number.
    void atLeastTenExercises()
    {
        // The rule holds exactly at kMinimumExercises, and the message text names the same 10.
        QVERIFY(!enoughExercises(kMinimumExercises - 1));
        QVERIFY(enoughExercises(kMinimumExercises));
        QCOMPARE(tooFewExercisesMessage(), u"Esegui almeno 10 operazioni. "_s);
    }

    void certificateLines()
    {
        s.nomeAlunno = u"Mario"_s;
        s.testoObiettivo = u"CALCOLO DEL RISULTATO"_s;
        s.testoLivello = u"NUMERO MASSIMO da  1 a 30"_s;
        s.valutazione = u"DISTINTO"_s;
        s.esatteValutazione = 17;
        s.numOperazioni = 20;
        const std::vector<CardLine> lines = cardLines(s, kDate);
        // The card has 25 lines, and only the ten indices listed below carry text.
        QCOMPARE(lines.size(), size_t(25));
        // One expected text line: its index in the card, text, point size, bold flag and colour.
        struct Seen
        {
            int at;
            QString text;
            double points;
            bool bold;
            int colour;
        };
        const Seen expected[] = {
            {3, u"ATTESTATO DI MERITO"_s, 20, true, rgb::Red},
            {4, u"rilasciato a"_s, 12, false, rgb::Black},
            {6, u"Mario"_s, 20, true, rgb::Red},
            {9, u"per aver eseguito"_s, 12, false, rgb::Black},
            {13, u"CALCOLO DEL RISULTATO"_s, 12, true, rgb::Black},
            {15, u"NUMERO MASSIMO da  1 a 30"_s, 12, true, rgb::Black},
            {17, u"con la valutazione di"_s, 12, false, rgb::Black},
            {19, u"DISTINTO"_s, 14, true, rgb::Red},
            {21, u"con 17 risposte esatte su 20 richieste"_s, 12, false, rgb::Black},
            {24, u"Data  11/12/26"_s, 12, false, rgb::Black},
        };
        // Counting the non-empty lines also proves that no text lies at an index not listed.
        int texts = 0;
        for (const CardLine &line : lines)
            texts += line.text.isEmpty() ? 0 : 1;
        QCOMPARE(texts, int(std::size(expected)));
        for (const Seen &e : expected) {
            const CardLine &line = lines.at(size_t(e.at));
            QCOMPARE(line.text, e.text);
            QCOMPARE(line.family, u"Arial"_s);
            QCOMPARE(line.points, e.points);
            QCOMPARE(line.bold, e.bold);
            QCOMPARE(line.colour, e.colour);
        }
        // The three top lines are empty, in the screen's font.
        QCOMPARE(lines.front().family, u"MS Sans Serif"_s);
        QCOMPARE(lines.front().points, 8.25);
    }

    void certificatePage_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::newRow("printed") << QString();
        QTest::newRow("picture refused") << u"picture"_s;
        QTest::newRow("end of document") << u"end"_s;
    }
    void certificatePage()
    {
        QFETCH(QString, failOn);
        printer.failOn = failOn;
        // The picture is compared whole after printing, so the recorder must keep one equal to
        // what the callback returned.
        const PagePicture card{2, 1, QByteArray(8, '\x7f'), 30, 15};
        printCertificate(printer, messages, [&] { return card; });
        QCOMPARE(printer.documentName, u"attestato"_s);
        // The certificate opens with an empty line, then the picture at 1000,100. A refused
        // picture is still recorded, marked with "!".
        QCOMPARE(printer.calls.mid(0, 2),
                 (QStringList{u"empty"_s,
                              (failOn == u"picture"_s ? u"!"_s : QString())
                                  + u"picture 2x1 @1000,100"_s}));
        // Exactly one picture is handed over, even in the rows where it fails.
        QCOMPARE(printer.pictures.size(), size_t(1));
        QVERIFY(printer.pictures.front() == card);
        if (failOn.isEmpty()) {
            QCOMPARE(printer.calls.last(), u"end"_s);
            QVERIFY(messages.shown.isEmpty());
        } else {
            // A refused picture or end aborts the document and shows kPrinterFailed.
            QCOMPARE(printer.calls.last(), u"abort"_s);
            QCOMPARE(messages.shown, QStringList{QString::fromUtf8(kPrinterFailed)});
        }
    }
};

QTEST_GUILESS_MAIN(TestResultsPages)
#include "tst_resultsPages.moc"
