// The printed worksheet, composed without a screen, as calls to a recording printer.

#include "support/Fakes.h"
#include "support/PrinterRecorder.h"

#include "core/Stato.h"
#include "worksheets/WorksheetPage.h"
#include "worksheets/WorksheetPrint.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using worksheets::SheetFor;

// Declaring the metatype lets SheetFor be used as a QTest data column.
Q_DECLARE_METATYPE(worksheets::SheetFor)

namespace {

// This heading is 57 characters long and fits the printable width at 12 points.
const QString kObjective = u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO DEL RISULTATO"_s;

} // namespace

class TestWorksheetPage : public QObject
{
    Q_OBJECT

    Stato s;
    PrinterRecorder printer;
    MessageRecorder messages;

    void print(SheetFor sheet, const QString &heading = kObjective, bool shown = true)
    {
        worksheets::printWorksheet(printer, messages, s, heading, sheet, shown);
    }
    // The calls of a whole page whose heading fits at 12 points.
    QStringList pageCalls(const QString &font, int body) const
    {
        // The expected calls are, in order: the font; the name line at 1000,1000 at 14 points; the
        // objective at 1000,1500 at 12 points; the body size; each sheet line at its
        // sheetLinePosition; the foot at 8 points at y 15100; and the end of the document.
        QStringList calls{
            u"font "_s + font,          u"x 1000"_s,           u"y 1000"_s, u"size 14"_s,
            u"line Cognome e nome: "_s, u"x 1000"_s,           u"y 1500"_s, u"size 12"_s,
            u"line "_s + kObjective,    u"size %1"_s.arg(body)};
        for (int i = 1; i <= worksheets::kSheetLines; ++i) {
            const auto at = worksheets::sheetLinePosition(i);
            calls << u"x %1"_s.arg(at.x) << u"y %1"_s.arg(at.y) << u"line "_s + s.registro[i];
        }
        calls << u"size 8"_s << u"x 1000"_s << u"y 15100"_s << u"line "_s + kObjective << u"end"_s;
        return calls;
    }

private slots:
    void init()
    {
        // The state, printer and messages are all reset here, so no test sees calls or messages
        // left by the one before.
        s = Stato();
        printer = PrinterRecorder();
        messages.shown.clear();
        // registro is indexed from 1. Line i holds "i x 3 = .....", which lets each printed line
        // be recognized by its number.
        for (int i = 1; i <= worksheets::kSheetLines; ++i)
            s.registro[i] = u"%1 x 3 = ....."_s.arg(i);
    }

    void wholePage_data()
    {
        QTest::addColumn<SheetFor>("sheet");
        QTest::addColumn<int>("body");
        QTest::addColumn<QString>("name");
        // Pupils' sheets print the body at 12 points and teachers' sheets at 10; the recorder
        // records a different document name for each.
        QTest::newRow("pupils") << SheetFor::Pupils << 12 << u"scheda-alunni"_s;
        QTest::newRow("teachers") << SheetFor::Teachers << 10 << u"scheda-docenti"_s;
    }
    void wholePage()
    {
        QFETCH(SheetFor, sheet);
        QFETCH(int, body);
        QFETCH(QString, name);
        print(sheet);
        QCOMPARE(printer.calls, pageCalls(u"Courier New"_s, body));
        QCOMPARE(printer.documentName, name);
        QVERIFY(messages.shown.isEmpty());
        // After a whole page, rigaCorrente points one past the last sheet line.
        QCOMPARE(s.rigaCorrente, int16_t(worksheets::kSheetLines + 1));
    }

    // The objective line shrinks to the largest half-point size that fits; the foot stays small.
    void headingFitsThePrintableWidth_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<double>("size");
        QTest::newRow("57 characters") << kObjective << 12.0;
        QTest::newRow("81 characters")
            << u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE"_s
            << 10.5;
    }
    void headingFitsThePrintableWidth()
    {
        QFETCH(QString, heading);
        QFETCH(double, size);
        print(SheetFor::Pupils, heading);
        const QStringList &calls = printer.calls;
        const qsizetype at = calls.indexOf(u"line "_s + heading);
        QVERIFY(at > 0);
        // The size call must come directly before the heading line it applies to.
        QCOMPARE(calls[at - 1], u"size %1"_s.arg(size));
        // The last five calls are the foot, which stays at 8 points whatever size the heading
        // took.
        QCOMPARE(
            calls.mid(calls.size() - 5),
            (QStringList{u"size 8"_s, u"x 1000"_s, u"y 15100"_s, u"line "_s + heading, u"end"_s}));
    }

    // Nothing is printed before a sheet was shown, without a Courier, or while the last page
    // is on its way; each but the last says why.
    void noPage_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("said");
        const QStringList courier{u"Courier"_s};
        QTest::newRow("no sheet shown")
            << false << courier << false
            << QStringList{QString::fromUtf8(worksheets::kNoSheetShown)};
        // A list holding only a lowercase "courier" and Arial must count as having no Courier.
        QTest::newRow("no Courier") << true << QStringList{u"courier"_s, u"Arial"_s} << false
                                    << QStringList{QString::fromUtf8(kNoCourier)};
        // While a page is on its way, nothing is printed and nothing is said.
        QTest::newRow("page on its way") << true << courier << true << QStringList();
    }
    void noPage()
    {
        QFETCH(bool, shown);
        QFETCH(QStringList, fonts);
        QFETCH(bool, busy);
        QFETCH(QStringList, said);
        printer.fonts = fonts;
        printer.pageOnItsWay = busy;
        print(SheetFor::Pupils, kObjective, shown);
        QCOMPARE(printer.calls, QStringList());
        QCOMPARE(messages.shown, said);
    }

    void printerFailureDropsThePage_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::newRow("font") << u"font"_s;
        QTest::newRow("name line") << u"line Cognome"_s;
        QTest::newRow("objective") << u"line MOLTIPLICAZIONI"_s;
        QTest::newRow("body size") << u"size 10"_s;
        QTest::newRow("a line's place") << u"y 4800"_s;
        QTest::newRow("a line") << u"line 60 x 3"_s;
        QTest::newRow("foot size") << u"size 8"_s;
        QTest::newRow("end of document") << u"end"_s;
    }
    void printerFailureDropsThePage()
    {
        QFETCH(QString, failOn);
        printer.failOn = failOn;
        print(SheetFor::Teachers);
        const QStringList &calls = printer.calls;
        QVERIFY(calls.size() >= 2);
        // The recorder marks the failing call with a leading "!". After it, only "abort" may
        // follow, so nothing of the page is kept.
        QVERIFY2(calls.at(calls.size() - 2).startsWith(u"!"_s + failOn),
                 qPrintable(calls.join(u'\n')));
        QCOMPARE(calls.last(), u"abort"_s);
        QCOMPARE(messages.shown, QStringList{QString::fromUtf8(kPrinterFailed)});
    }
};

// The page is composed only through the recording printer, so no widgets are needed.
QTEST_GUILESS_MAIN(TestWorksheetPage)
#include "tst_worksheetPage.moc"
