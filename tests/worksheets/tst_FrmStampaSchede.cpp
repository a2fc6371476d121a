/*
 * Drives the worksheet screen FrmStampaSchede as a teacher would, through a TestProgram fixture
 * that holds the shared Stato, a recording printer and the messages shown. The tests press its
 * option buttons and commands, then check captions, colours, enabled frames, focus and the sixty
 * sheet labels. Printing is checked against the recorder's list of calls, which pageCalls rebuilds
 * for a whole page from the print buffer stato().registro. The steps go objective, then level,
 * then the pupils' sheet, and only after that do the print buttons become reachable. The last test
 * prints through a real QtPrinter into a PDF and reads the words back to check where each one
 * lies.
 */
#include "ScreenWiring.h"
#include "support/PdfWords.h"
#include "support/ScreenFixture.h"

#include "platform/QtPrinter.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/start/frmInizio.h"
#include "screens/worksheets/FrmStampaSchede.h"
#include "worksheets/WorksheetPage.h"
#include "worksheets/WorksheetPrint.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Label1's caption once objective 0 is pressed, and the objective text printed in both the heading
// and the footer; it is 57 characters long, which the heading test relies on.
const QString kObjective1 = u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO DEL RISULTATO"_s;
const QString kObjective3
    = u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE"_s;

// Finds a push button of the form by its object name through controlOf.
QPushButton *command(QWidget *f, const QString &name)
{
    return controlOf<QPushButton>(f, name);
}

QGroupBox *frame(QWidget *f, const QString &name)
{
    return controlOf<QGroupBox>(f, name);
}

// The sheet labels are named LblOp(1) to LblOp(60), numbered the same way as registro, so i starts
// at 1.
QString line(QWidget *f, int i)
{
    return label(f, u"LblOp(%1)"_s.arg(i))->text();
}

// Index i-1 of the result holds line i, so comparing it with registro[i] needs that shift of one.
QStringList shownSheet(QWidget *f)
{
    QStringList lines;
    for (int i = 1; i <= worksheets::kSheetLines; ++i)
        lines << line(f, i);
    return lines;
}

} // namespace

// Each slot works on its own TestProgram in tp, and stato() and printer() reach into it, so the
// checks read the same Stato and recorder that the screen writes to.
class TestFrmStampaSchede : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    Stato &stato() { return tp->stato(); }
    PrinterRecorder &printer() { return tp->printer; }

    // A window that fails to become active only gives a warning, so the test goes on and its later
    // focus checks are the ones that fail.
    FrmStampaSchede *open()
    {
        auto *f = tp->program->showForm<FrmStampaSchede>();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            qWarning("worksheet screen not active");
        return f;
    }
    // Objective, level and the pupils' sheet, as the teacher goes.
    FrmStampaSchede *openWithPupilsSheet(int objective = 0, int level = 0)
    {
        auto *f = open();
        // Option indexes are zero-based: objective 0 is the one whose caption is kObjective1.
        pressOn(button(f, u"Option1(%1)"_s.arg(objective)));
        pressOn(button(f, u"Option2(%1)"_s.arg(level)));
        // Showing the pupils' sheet is what enables Frame4 and makes the print buttons reachable.
        clickOn(command(f, u"CmdSchedaAlunni"_s));
        return f;
    }
    // The recorder's calls of a whole page of the print buffer, in body size `body`.
    QStringList pageCalls(const QString &font, const QString &objective, int body)
    {
        // The heading is fixed: the name field at 1000,1000 in size 14, then the objective at
        // 1000,1500 in size 12. Only the body size changes, 12 for the pupils' button and 10 for
        // the teachers' button.
        QStringList calls{
            u"font "_s + font,          u"x 1000"_s,           u"y 1000"_s, u"size 14"_s,
            u"line Cognome e nome: "_s, u"x 1000"_s,           u"y 1500"_s, u"size 12"_s,
            u"line "_s + objective,     u"size %1"_s.arg(body)};
        // Registro is 1-based: entries 1 to 60 are printed in order, each placed by
        // sheetLinePosition.
        for (int i = 1; i <= 60; ++i) {
            const auto at = worksheets::sheetLinePosition(i);
            calls << u"x %1"_s.arg(at.x) << u"y %1"_s.arg(at.y) << u"line "_s + stato().registro[i];
        }
        // The footer repeats the objective in size 8 at y 15100, and "end" closes the document. A
        // page left unfinished shows "abort" in place of "end".
        calls << u"size 8"_s << u"x 1000"_s << u"y 15100"_s << u"line "_s + objective << u"end"_s;
        return calls;
    }

private slots:
    void init()
    {
        // Every test gets a new program, so no choice or sheet is carried over from the test
        // before it.
        tp = std::make_unique<TestProgram>();
        // Operation set 3 lets the tests see the screen switch to 6 when it opens and put 3 back
        // when it closes.
        stato().tipoOperazioni = 3;
        stato().testoObiettivo = u"CALCOLO DEL RISULTATO"_s;
    }
    void cleanup()
    {
        // The program is dropped before flushDeletes, so the next init starts with nothing of this
        // test still alive.
        tp.reset();
        flushDeletes();
    }

    void opensWithOnlyTheObjectives()
    {
        // The buffer is filled before opening, so the check below proves that opening clears it.
        stato().registro[5] = u"a practice line"_s;
        auto *f = open();
        QCOMPARE(f->windowTitle(), u"ADDIZIONI.2"_s);
        QCOMPARE(label(f, u"Label1"_s)->text(), u"CALCOLO DEL RISULTATO"_s);
        // Opening the screen sets operation set 6, whatever value init left.
        QCOMPARE(stato().tipoOperazioni, int16_t(6));
        QVERIFY(stato().registro[5].isEmpty());
        QCOMPARE(f->paginaObiettivi(), int16_t(1));
        QCOMPARE(f->righeScheda(), int16_t(60));
        QCOMPARE(f->tipoStampa(), int16_t(0));
        QCOMPARE(f->focusWidget(), button(f, u"Option1(0)"_s));
        QCOMPARE(frame(f, u"Frame1"_s)->title(), u"OBIETTIVI 1"_s);
        // Page 1 of the objectives offers options 0 to 2; options 3 to 5 stay unreachable until
        // lblCambiaObSchede turns the page.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(reachable(button(f, u"Option1(%1)"_s.arg(i))));
            QVERIFY(!reachable(button(f, u"Option1(%1)"_s.arg(i + 3))));
        }
        for (const char *name : {"Frame2", "Frame3", "Frame4"})
            QVERIFY2(!frame(f, QString::fromUtf8(name))->isEnabled(), name);
        QVERIFY(!reachable(button(f, u"Option2(0)"_s)));
        QVERIFY(!command(f, u"CmdStampaAlunni"_s)->isVisible());
        QVERIFY(!command(f, u"CmdStampaDocenti"_s)->isVisible());
        QCOMPARE(command(f, u"CmdStampaAlunni"_s)->text(), u"STAMPA SCHEDA "_s);
        QCOMPARE(command(f, u"CmdStampaDocenti"_s)->text(), u"STAMPA SCHEDA"_s);
        // The sheet's three columns: lines 1-30 from y 1125, lines 31-60 from y 3435.
        const std::pair<int, QPointF> places[]
            = {{1, {285, 1125}},  {10, {285, 3015}},  {11, {4260, 1125}}, {30, {8175, 3015}},
               {31, {285, 3435}}, {45, {4260, 4275}}, {60, {8175, 5325}}};
        for (const auto &[i, at] : places)
            QCOMPARE(f->designTwips(label(f, u"LblOp(%1)"_s.arg(i))).topLeft(), at);
        // No objective from this screen yet: the lines built at load are empty.
        QCOMPARE(stato().schedaAlunni[60], QString());
    }

    void operationSetOneGivesTheFirstCaption()
    {
        // Only the operation set left by the lines decides, and they leave 6.
        stato().tipoOperazioni = 1;
        auto *f = open();
        // The caption is the same as when opening with 3, so it does not depend on the operation
        // set found.
        QCOMPARE(f->windowTitle(), u"ADDIZIONI.2"_s);
    }

    void usableInOrder()
    {
        auto *f = open();
        PRESS(button(f, u"Option1(0)"_s));
        QCOMPARE(label(f, u"Label1"_s)->text(), kObjective1);
        // Objective 0 sets both ends of the case range to 1.
        QCOMPARE(stato().casoMin, int16_t(1));
        QCOMPARE(stato().casoMax, int16_t(1));
        // The pressed objective turns red, and so does the background of its Label9.
        QCOMPARE(button(f, u"Option1(0)"_s)->textColor(), QColor(0xFF0000));
        QCOMPARE(label(f, u"Label9(0)"_s)->palette().color(QPalette::Window), QColor(0xFF0000));
        QVERIFY(frame(f, u"Frame2"_s)->isEnabled());
        QVERIFY(!frame(f, u"Frame3"_s)->isEnabled());

        // Level index 1 is the second level: it sets the range 30 to 60 and livelloScheda 2, so
        // livelloScheda is one-based.
        PRESS(button(f, u"Option2(1)"_s));
        QCOMPARE(label(f, u"Label1"_s)->text(),
                 kObjective1 + u"   -   NUMERO MASSIMO da  30 a 60"_s);
        QCOMPARE(stato().numMin, int16_t(30));
        QCOMPARE(stato().numMax, int16_t(60));
        QCOMPARE(stato().livelloScheda, int16_t(2));
        QCOMPARE(button(f, u"Option2(1)"_s)->textColor(), QColor(0xFF0000));
        // The level press moves the focus to the pupils' view button, the next step.
        QCOMPARE(f->focusWidget(), command(f, u"CmdSchedaAlunni"_s));
        // Nothing to print until this level's sheet is shown.
        QVERIFY(!reachable(command(f, u"CmdStampaAlunni"_s)));
        QVERIFY(!frame(f, u"Frame4"_s)->isEnabled());
        // The level press built a sheet of this objective and level.
        QVERIFY(stato().schedaAlunni[60].endsWith(u"  =   ."_s)
                || stato().schedaAlunni[60].contains(u":   ."_s));

        // Showing the pupils' sheet unlocks the teachers' frame and moves the focus to its view
        // button.
        CLICK(command(f, u"CmdSchedaAlunni"_s));
        QVERIFY(frame(f, u"Frame4"_s)->isEnabled());
        QCOMPARE(f->focusWidget(), command(f, u"CmdSchedaDocenti"_s));
        QVERIFY(reachable(command(f, u"CmdStampaAlunni"_s)));
        QVERIFY(reachable(command(f, u"CmdStampaDocenti"_s)));
        QVERIFY(!line(f, 1).isEmpty() && !line(f, 60).isEmpty());

        // The other half of the objectives locks the levels and the pupils' frame again.
        clickOn(label(f, u"lblCambiaObSchede"_s));
        QCOMPARE(frame(f, u"Frame1"_s)->title(), u"OBIETTIVI 2"_s);
        QCOMPARE(f->paginaObiettivi(), int16_t(2));
        QVERIFY(reachable(button(f, u"Option1(3)"_s)));
        QVERIFY(!reachable(button(f, u"Option1(0)"_s)));
        QCOMPARE(button(f, u"Option1(0)"_s)->textColor(), QColor(0x0000C0));
        QCOMPARE(button(f, u"Option2(1)"_s)->textColor(), QColor(0x0000C0));
        QVERIFY(!frame(f, u"Frame2"_s)->isEnabled());
        QVERIFY(!frame(f, u"Frame3"_s)->isEnabled());
        QVERIFY(frame(f, u"Frame4"_s)->isEnabled());
        // Turning back brings the first three objectives back, but none of them is chosen.
        clickOn(label(f, u"lblCambiaObSchede"_s));
        QCOMPARE(frame(f, u"Frame1"_s)->title(), u"OBIETTIVI 1"_s);
        QVERIFY(reachable(button(f, u"Option1(0)"_s)));
    }

    // Every line of the objective "1. Calcolo del risultato" misses its result.
    void objectiveOneAsksForTheResult()
    {
        // Objective 0 at level 0, then the pupils' sheet.
        auto *f = openWithPupilsSheet(0, 0);
        for (int i = 1; i <= 60; ++i) {
            const QString l = line(f, i);
            // Two layouts pass: a line ending in the blank after "=", or a line with the blank
            // after ":" followed by "=".
            QVERIFY2(l.endsWith(u"  =   ."_s) || l.contains(u"  :   .  =  "_s), qPrintable(l));
        }
    }

    void teachersSheetMatchesTheLastPupilsSheet()
    {
        // Objective 5 is used because its sheets differ from one drawing to the next, which the
        // check below needs.
        auto *f = openWithPupilsSheet(5, 0);
        const QStringList first = shownSheet(f);
        // A second press draws a new sheet, and the buffer follows the sheet now shown.
        CLICK(command(f, u"CmdSchedaAlunni"_s));
        const QStringList second = shownSheet(f);
        QVERIFY(first != second);
        for (int i = 1; i <= 60; ++i)
            QCOMPARE(stato().registro[i], second[i - 1]);

        CLICK(command(f, u"CmdSchedaDocenti"_s));
        const QStringList teachers = shownSheet(f);
        for (int i = 0; i < 60; ++i) {
            // Each teachers' line is the pupils' line plus seven blanks and an ending in ")". The
            // buffer then holds the teachers' lines.
            QVERIFY2(teachers[i].startsWith(second[i] + u"       "_s),
                     qPrintable(teachers[i] + u" | "_s + second[i]));
            QVERIFY(teachers[i].endsWith(u")"_s));
            QCOMPARE(stato().registro[i + 1], teachers[i]);
        }
        // Looked at again, nothing is drawn anew.
        CLICK(command(f, u"CmdSchedaDocenti"_s));
        QCOMPARE(shownSheet(f), teachers);
    }

    void cancellaThenFocusBringsThePrintButtonBack_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("print");
        QTest::newRow("pupils") << u"CmdSchedaAlunni"_s << u"CmdStampaAlunni"_s;
        QTest::newRow("teachers") << u"CmdSchedaDocenti"_s << u"CmdStampaDocenti"_s;
    }
    // Clearing the sheet hides the print buttons but keeps the buffer. Tabbing onto a view button
    // brings the print button back, and it prints the buffer, not the blank labels.
    void cancellaThenFocusBringsThePrintButtonBack()
    {
        QFETCH(QString, view);
        QFETCH(QString, print);
        auto *f = openWithPupilsSheet();
        CLICK(command(f, u"CmdSchedaDocenti"_s));
        const QStringList teachers = shownSheet(f);

        QCOMPARE(command(f, u"CmdRicomincia"_s)->text(), u"CANCELLA SCHEDA"_s);
        CLICK(command(f, u"CmdRicomincia"_s));
        // All sixty labels are blank after CANCELLA SCHEDA.
        QCOMPARE(shownSheet(f), QStringList(60, QString()));
        QVERIFY(!command(f, u"CmdStampaAlunni"_s)->isVisible());
        QVERIFY(!command(f, u"CmdStampaDocenti"_s)->isVisible());
        // The print buffer still holds the sheet last shown.
        QCOMPARE(stato().registro[1], teachers[0]);

        // The focus is given as if it came from the keyboard, which is the path that brings the
        // print button back.
        command(f, view)->setFocus(Qt::TabFocusReason);
        QVERIFY(reachable(command(f, print)));
        CLICK(command(f, print));
        // The last teachers' line is printed exactly once, even by the pupils' button, which
        // proves the print reads registro.
        QCOMPARE(printer().calls.count(u"line "_s + teachers[59]), 1);
        QCOMPARE(printer().calls.last(), u"end"_s);
    }

    void printsTheExactPage_data()
    {
        QTest::addColumn<bool>("teachersShown");
        QTest::addColumn<QString>("print");
        QTest::addColumn<int>("body");
        // The body size follows the button pressed, not the sheet shown: the third row prints the
        // teachers' sheet in the pupils' 12 points.
        QTest::newRow("pupils' sheet, pupils' button") << false << u"CmdStampaAlunni"_s << 12;
        QTest::newRow("teachers' sheet, teachers' button") << true << u"CmdStampaDocenti"_s << 10;
        QTest::newRow("teachers' sheet, pupils' button") << true << u"CmdStampaAlunni"_s << 12;
    }
    void printsTheExactPage()
    {
        QFETCH(bool, teachersShown);
        QFETCH(QString, print);
        QFETCH(int, body);
        auto *f = openWithPupilsSheet();
        if (teachersShown)
            CLICK(command(f, u"CmdSchedaDocenti"_s));
        // The buffer must equal whichever sheet was shown last before printing.
        const auto &shown = teachersShown ? stato().schedaDocenti : stato().schedaAlunni;
        for (int i = 1; i <= 60; ++i)
            QCOMPARE(stato().registro[i], shown[i]);
        CLICK(command(f, print));
        QCOMPARE(printer().calls, pageCalls(u"Courier New"_s, kObjective1, body));
        // tipoStampa records the button: 1 for pupils, 2 for teachers.
        QCOMPARE(f->tipoStampa(), int16_t(print == u"CmdStampaAlunni"_s ? 1 : 2));
        QCOMPARE(printer().documentName,
                 print == u"CmdStampaAlunni"_s ? u"scheda-alunni"_s : u"scheda-docenti"_s);
        QVERIFY(tp->messages.shown.isEmpty());
        // Printing does not change the operation set or close the screen.
        QCOMPARE(stato().tipoOperazioni, int16_t(6));
        QVERIFY(f->isVisible());
    }

    // The heading keeps the font the check found: "Courier New" is not replaced by "Courier".
    void fontCheck_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("chosen"); // empty: the message and nothing printed
        // Exact names count, and the first one in the list wins: with Courier listed before
        // Courier New, Courier is used.
        QTest::newRow("Courier New first")
            << QStringList{u"Arial"_s, u"Courier New"_s, u"Courier"_s} << u"Courier New"_s;
        QTest::newRow("Courier first")
            << QStringList{u"Courier"_s, u"Courier New"_s} << u"Courier"_s;
        // Case and extra words matter: "courier" and "Courier 10 Pitch" do not pass the check.
        QTest::newRow("only look-alikes")
            << QStringList{u"courier"_s, u"Courier 10 Pitch"_s, u"Arial"_s} << QString();
        QTest::newRow("no fonts") << QStringList{} << QString();
    }
    void fontCheck()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, chosen);
        // The recorder reports this list as the fonts available when the check is made.
        printer().fonts = fonts;
        auto *f = openWithPupilsSheet();
        CLICK(command(f, u"CmdStampaAlunni"_s));
        if (chosen.isEmpty()) {
            // When the check fails, the kNoCourier message is shown and the recorder gets no call
            // at all.
            QCOMPARE(tp->messages.shown, QStringList{QString::fromUtf8(kNoCourier)});
            QCOMPARE(printer().calls, QStringList());
        } else {
            QVERIFY(tp->messages.shown.isEmpty());
            // Exactly one font call is made, and the rest of the page is the same whatever font is
            // chosen.
            QCOMPARE(printer().calls.filter(QRegularExpression(u"^font "_s)),
                     QStringList{u"font "_s + chosen});
            QCOMPARE(printer().calls, pageCalls(chosen, kObjective1, 12));
        }
        // The screen stays loaded, whether the check passed or failed.
        QVERIFY(tp->program->loaded<FrmStampaSchede>() == f);
    }

    // The objective line shrinks to the largest half-point size that fits the sheet's width.
    void headingFitsThePrintableWidth_data()
    {
        QTest::addColumn<int>("objective");
        QTest::addColumn<double>("size");
        QTest::newRow("1: 57 characters") << 0 << 12.0;
        // 81 characters at 10.5 points take 1000 + 81×0.6×10.5×20 = 11206 twips; each half point
        // more adds 486, which no longer fits.
        QTest::newRow("3: 81 characters") << 2 << 10.5;
        QTest::newRow("6: 74 characters") << 5 << 11.5;
    }
    void headingFitsThePrintableWidth()
    {
        QFETCH(int, objective);
        QFETCH(double, size);
        auto *f = openWithPupilsSheet(objective, 0);
        CLICK(command(f, u"CmdStampaAlunni"_s));
        const QStringList &calls = printer().calls;
        // The heading is found by its text, and the call just before it must be its size.
        const int at = int(calls.indexOf(u"line "_s + stato().testoObiettivo));
        QVERIFY(at > 0);
        QCOMPARE(calls[at - 1], u"size %1"_s.arg(size));
        // This is the same width estimate, 0.6 of the point size per character in twips, that the
        // sizes in the data rows follow.
        QVERIFY(1000 + stato().testoObiettivo.size() * 0.6 * size * 20
                <= Printer::kA4PrintableWidth);
        // The footer stays at 8 points.
        QCOMPARE(calls.mid(calls.size() - 5, 2), (QStringList{u"size 8"_s, u"x 1000"_s}));
    }

    // A level press clears the sheet shown, answers and all, and nothing is printed until the
    // pupils' sheet of the new level is shown: not even when a view button gets the focus.
    void levelPressWithdrawsTheSheet_data()
    {
        QTest::addColumn<bool>("teachersShown");
        QTest::addColumn<int>("objective");
        QTest::newRow("teachers' sheet, same objective") << true << -1;
        QTest::newRow("teachers' sheet, new objective") << true << 1;
        QTest::newRow("pupils' sheet, same objective") << false << -1;
        // -1 keeps the objective already chosen, and -2 opens the screen and picks an objective
        // with no sheet shown.
        QTest::newRow("nothing shown yet") << false << -2;
    }
    void levelPressWithdrawsTheSheet()
    {
        QFETCH(bool, teachersShown);
        QFETCH(int, objective);
        FrmStampaSchede *f = nullptr;
        if (objective == -2) {
            f = open();
            PRESS(button(f, u"Option1(0)"_s));
        } else {
            f = openWithPupilsSheet(0, 0);
            if (teachersShown)
                CLICK(command(f, u"CmdSchedaDocenti"_s));
            if (objective >= 0)
                PRESS(button(f, u"Option1(%1)"_s.arg(objective)));
        }
        // Level index 2 is pressed, which is a different level from the one chosen in every row.
        PRESS(button(f, u"Option2(2)"_s));
        QCOMPARE(shownSheet(f), QStringList(60, QString()));
        // Unlike after CANCELLA SCHEDA, tabbing onto a view button must not bring a print button
        // back here.
        for (const QString &view : {u"CmdSchedaDocenti"_s, u"CmdSchedaAlunni"_s}) {
            if (command(f, view)->isEnabled())
                command(f, view)->setFocus(Qt::TabFocusReason);
            QVERIFY(!reachable(command(f, u"CmdStampaAlunni"_s)));
            QVERIFY(!reachable(command(f, u"CmdStampaDocenti"_s)));
        }

        CLICK(command(f, u"CmdSchedaAlunni"_s));
        const QString objectiveNow = stato().testoObiettivo;
        // The objective is read after the sheet is shown, so the heading expected is the one now
        // in force.
        CLICK(command(f, u"CmdStampaAlunni"_s));
        QVERIFY(tp->messages.shown.isEmpty());
        // The pupils get their own sheet of the new level, under its objective, without answers.
        QCOMPARE(printer().calls, pageCalls(u"Courier New"_s, objectiveNow, 12));
        for (int i = 1; i <= 60; ++i)
            QCOMPARE(stato().registro[i], stato().schedaAlunni[i]);
        // Level index 2 starts at 60, following the 30 to 60 range of level index 1.
        QCOMPARE(stato().numMin, int16_t(60));
    }

    // Buttons of a disabled frame are drawn disabled: their caption is not in its enabled colour.
    void disabledFramesLookDisabled_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("level") << u"Option2(3)"_s; // not the level pressed, which turns red
        QTest::newRow("pupils' view") << u"CmdSchedaAlunni"_s;
        QTest::newRow("teachers' view") << u"CmdSchedaDocenti"_s;
    }
    void disabledFramesLookDisabled()
    {
        QFETCH(QString, control);
        auto *f = open();
        QWidget *w = controlOf(f, control);
        QWidget *elsewhere = command(f, u"Command1"_s);
        const auto *option = qobject_cast<PushOptionButton *>(w);
        // The colour to look for is the option button's own caption colour, or the active
        // button-text colour for a plain button.
        const QRgb caption = option
            ? option->textColor().rgb()
            : w->palette().color(QPalette::Active, QPalette::ButtonText).rgb();
        // Counts pixels of the caption's RGB, leaving alpha out, so antialiasing only lowers the
        // count.
        const auto pixelsOf = [caption](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += (image.pixel(x, y) & 0xFFFFFF) == (caption & 0xFFFFFF);
            return n;
        };
        QVERIFY(!w->isEnabled());
        // The focus is moved elsewhere before each grab, so both images are drawn without focus.
        elsewhere->setFocus();
        const QImage disabled = w->grab().toImage();
        // Objective, level and pupils' sheet together unlock all three controls in the data rows.
        PRESS(button(f, u"Option1(0)"_s));
        PRESS(button(f, u"Option2(0)"_s));
        CLICK(command(f, u"CmdSchedaAlunni"_s));
        QVERIFY(w->isEnabled());
        elsewhere->setFocus();
        const QImage enabled = w->grab().toImage();
        QVERIFY(pixelsOf(enabled) > 10);
        // More than 10 caption pixels when enabled and none when disabled, so the disabled look
        // really changes the caption's colour.
        QCOMPARE(pixelsOf(disabled), 0);
    }

    void newChoiceLocksTheTeachersFrame_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("level") << u"Option2(3)"_s;
        QTest::newRow("objective") << u"Option1(2)"_s;
    }
    void newChoiceLocksTheTeachersFrame()
    {
        QFETCH(QString, press);
        auto *f = openWithPupilsSheet();
        QVERIFY(command(f, u"CmdStampaDocenti"_s)->isVisible());
        // Either a new level or a new objective locks the teachers' frame and hides its print
        // button.
        PRESS(button(f, press));
        QVERIFY(!frame(f, u"Frame4"_s)->isEnabled());
        QVERIFY(!command(f, u"CmdStampaDocenti"_s)->isVisible());
        QVERIFY(!reachable(command(f, u"CmdSchedaDocenti"_s)));
    }

    void printerFailureAbandonsThePage_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::newRow("font") << u"font"_s;
        QTest::newRow("heading label") << u"line Cognome"_s;
        QTest::newRow("heading size") << u"size 14"_s;
        QTest::newRow("objective") << u"line MOLTIPLICAZIONI"_s;
        QTest::newRow("body size") << u"size 10"_s;
        // A failure part way through the 60 lines is tried too, not only in the heading and
        // footer.
        QTest::newRow("a line's place") << u"y 4800"_s;
        QTest::newRow("footer size") << u"size 8"_s;
        QTest::newRow("footer place") << u"y 15100"_s;
        QTest::newRow("end of document") << u"end"_s;
    }
    void printerFailureAbandonsThePage()
    {
        QFETCH(QString, failOn);
        auto *f = openWithPupilsSheet();
        CLICK(command(f, u"CmdSchedaDocenti"_s));
        // The recorder fails on the first call starting with failOn, logs it with a "!" in front,
        // and the screen then aborts.
        printer().failOn = failOn;
        CLICK(command(f, u"CmdStampaDocenti"_s));
        const QStringList &calls = printer().calls;
        QVERIFY(calls.size() >= 2);
        QVERIFY2(calls.at(calls.size() - 2).startsWith(u"!"_s + failOn),
                 qPrintable(calls.join(u'\n')));
        QCOMPARE(calls.last(), u"abort"_s);
        QVERIFY(!calls.contains(u"end"_s));
        // One kPrinterFailed message is shown, and the screen stays loaded and visible.
        QCOMPARE(tp->messages.shown, QStringList{QString::fromUtf8(kPrinterFailed)});
        QVERIFY(tp->program->loaded<FrmStampaSchede>() == f);
        QVERIFY(f->isVisible());

        // The next press prints the whole page.
        printer().failOn.clear();
        printer().calls.clear();
        CLICK(command(f, u"CmdStampaDocenti"_s));
        QCOMPARE(printer().calls, pageCalls(u"Courier New"_s, kObjective1, 10));
    }

    void doubleClickPrintsOnePage_data()
    {
        QTest::addColumn<QString>("print");
        QTest::newRow("pupils") << u"CmdStampaAlunni"_s;
        QTest::newRow("teachers") << u"CmdStampaDocenti"_s;
    }
    void doubleClickPrintsOnePage()
    {
        QFETCH(QString, print);
        auto *f = openWithPupilsSheet();
        // As X11 delivers it: press, release, double click, release, with no second press.
        doubleClickOn(command(f, print));
        // A double click, which arrives with no second press, prints a single page with a single
        // heading.
        QCOMPARE(printer().calls.count(u"end"_s), 1);
        QCOMPARE(printer().calls.count(u"line Cognome e nome: "_s), 1);
        // Two clicks are two pages.
        clickOn(command(f, print));
        QCOMPARE(printer().calls.count(u"end"_s), 2);
    }

    void busyPrinterIgnoresThePress()
    {
        auto *f = openWithPupilsSheet();
        // While a page is on its way, a press makes no call and shows no message.
        printer().pageOnItsWay = true;
        CLICK(command(f, u"CmdStampaAlunni"_s));
        QCOMPARE(printer().calls, QStringList());
        QVERIFY(tp->messages.shown.isEmpty());
        // Once the printer is free, the same press prints a whole page.
        printer().pageOnItsWay = false;
        CLICK(command(f, u"CmdStampaAlunni"_s));
        QCOMPARE(printer().calls.last(), u"end"_s);
    }

    // The operation set the worksheet found is in force again once it closes.
    void closingRestoresTheOperationSet_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("ESCI") << false;
        QTest::newRow("close box") << true;
    }
    void closingRestoresTheOperationSet()
    {
        QFETCH(bool, byCloseBox);
        auto *f = openWithPupilsSheet();
        // The screen uses 6 while it is open, over the 3 set by init.
        QCOMPARE(stato().tipoOperazioni, int16_t(6));
        if (byCloseBox)
            f->close();
        else
            CLICK(command(f, u"Command1"_s));
        // Command1 and the close box both unload the screen and restore the operation set.
        QVERIFY(!tp->program->loaded<FrmStampaSchede>());
        QCOMPARE(stato().tipoOperazioni, int16_t(3));
        // What the worksheet leaves for the others: its choice and its last sheet.
        QCOMPARE(stato().testoObiettivo, kObjective1);
        // The level text for level index 0 has two blanks after "da".
        QCOMPARE(stato().testoLivello, u"NUMERO MASSIMO da  1 a 30"_s);
        QVERIFY(!stato().registro[60].isEmpty());
    }

    // The start screen's side

    void startScreenOpensAndGetsBackTheWorksheet()
    {
        auto *start = tp->program->showForm<frmInizio>();
        auto *menu = start->findChild<QAction *>(u"mnuSchede"_s);
        // The worksheet menu stays disabled until openCurtains has run on the start screen.
        QVERIFY(!menu->isEnabled());
        openCurtains(start);
        QVERIFY(menu->isEnabled());
        // A choice made on the start screen before the visit.
        pressOn(button(start, u"Option1(0)"_s));
        pressOn(button(start, u"Option2(0)"_s));
        // The objective and level chosen here are what make Option3(0) reachable before the
        // worksheet opens.
        QVERIFY(reachable(button(start, u"Option3(0)"_s)));

        menu->trigger();
        auto *f = tp->program->loaded<FrmStampaSchede>();
        QVERIFY(f && f->isVisible());
        // The worksheet is non-modal, so the start screen can still be used while it is open.
        QCOMPARE(f->windowModality(), Qt::NonModal);
        // The practice cannot start while the worksheet uses the log.
        auto *avanti = button(start, u"Option3(0)"_s);
        auto *operativita = frame(start, u"Frame3"_s);
        // While the worksheet is loaded, Option3(0) is disabled on its own account, apart from its
        // frame.
        QVERIFY(!avanti->isEnabledTo(operativita));
        pressOn(button(start, u"Option2(1)"_s));
        QVERIFY(operativita->isEnabled());
        // A new level enables the frame again, but Option3(0) stays unreachable.
        QVERIFY(!reachable(avanti));

        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        pressOn(button(f, u"Option1(2)"_s));
        pressOn(button(f, u"Option2(0)"_s));
        clickOn(command(f, u"Command1"_s));
        QVERIFY(!tp->program->loaded<FrmStampaSchede>());
        QVERIFY(start->isVisible());
        // The start screen asks for a choice again, as after "Cambia gli obiettivi".
        QCOMPARE(label(start, u"Label1"_s)->text(), u"Obiettivo"_s);
        QCOMPARE(label(start, u"Label3"_s)->text(), u"Livello"_s);
        QVERIFY(!frame(start, u"Frame2"_s)->isEnabled());
        QVERIFY(!frame(start, u"Frame3"_s)->isEnabled());
        QCOMPARE(button(start, u"Option1(0)"_s)->textColor(), QColor(0x0000C0));
        QCOMPARE(stato().tipoOperazioni, int16_t(6));
        // Once the worksheet is gone, Option3(0) no longer blocks itself.
        QVERIFY(avanti->isEnabledTo(operativita));
        QVERIFY(menu->isEnabled());
    }

    void practiceLocksTheWorksheetMenu()
    {
        auto *start = tp->program->showForm<frmInizio>();
        openCurtains(start);
        auto *menu = start->findChild<QAction *>(u"mnuSchede"_s);
        QVERIFY(menu->isEnabled());
        pressOn(button(start, u"Option1(0)"_s));
        pressOn(button(start, u"Option2(0)"_s));
        pressOn(button(start, u"Option3(0)"_s));
        QVERIFY(tp->program->loaded<FrmOperativo>());
        // While the practice screen is loaded, the menu is disabled and triggering it opens
        // nothing.
        QVERIFY(!menu->isEnabled());
        menu->trigger();
        QVERIFY(!tp->program->loaded<FrmStampaSchede>());
        tp->program->unload(ScreenId::Operativo);
        // Unloading the practice screen enables the menu again.
        QVERIFY(menu->isEnabled());
    }

    // A real page of each sheet, read back from the PDF: every line of the buffer in its
    // block, at its place, and every word on the sheet.
    void printsBothSheetsIntoAPdf_data()
    {
        QTest::addColumn<bool>("teachers");
        QTest::addColumn<double>("body");
        QTest::newRow("pupils") << false << 12.0;
        QTest::newRow("teachers") << true << 10.0;
    }
    void printsBothSheetsIntoAPdf()
    {
        QFETCH(bool, teachers);
        QFETCH(double, body);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"sheet.pdf"_s);
        // A second Program with a real PDF printer, sharing the fixture's other services, so the
        // messages still land in tp->messages.
        QtPrinter real(QtPrinter::PdfFile{pdf});
        Program program(Services{tp->clock, tp->random, real, tp->messages, tp->files, tp->sound},
                        u"operazioni"_s, makeScreen);
        program.setModalWaits(false);
        program.stato().tipoOperazioni = 6;
        auto *f = program.showForm<FrmStampaSchede>();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        pressOn(button(f, u"Option1(5)"_s));
        pressOn(button(f, u"Option2(3)"_s));
        clickOn(command(f, u"CmdSchedaAlunni"_s));
        if (teachers)
            clickOn(command(f, u"CmdSchedaDocenti"_s));
        clickOn(command(f, teachers ? u"CmdStampaDocenti"_s : u"CmdStampaAlunni"_s));
        QVERIFY2(tp->messages.shown.isEmpty(), qPrintable(tp->messages.shown.join(u'\n')));
        QVERIFY(QFileInfo::exists(pdf));
        const Stato &s = program.stato();

        // A 5 mm margin and an A4 page, converted to points at 72 per inch.
        constexpr double kMargin = 5.0 / 25.4 * 72.0;
        constexpr double kPageW = 210.0 / 25.4 * 72.0;
        constexpr double kPageH = 297.0 / 25.4 * 72.0;
        const auto words = pdfWords(pdf);
        QVERIFY(words.size() > 300);
        // Every word must lie inside the margins; the left edge gets half a point of slack.
        for (const PdfWord &w : words) {
            QVERIFY2(
                w.xMin >= kMargin - 0.5 && w.xMax <= kPageW - kMargin && w.yMin >= kMargin
                    && w.yMax <= kPageH - kMargin,
                qPrintable(
                    u"%1 at %2,%3..%4,%5"_s.arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(
                        w.yMax)));
        }
        // Each line read back from its own place: the words whose top is within a few points
        // of the line's y, in its half of the sheet, in order.
        const double charPt = 0.6 * body;
        for (int i = 1; i <= 60; ++i) {
            const auto at = worksheets::sheetLinePosition(i);
            // Twips divided by 20 give points, measured from the margin.
            const double x = kMargin + at.x / 20;
            const double y = kMargin + at.y / 20;
            QStringList found;
            double firstX = 1e9;
            for (const PdfWord &w : words) {
                // A word belongs to line i if its top is within 3 points of the line's y and it
                // starts within 4500 twips (225 points) to the right of x, which keeps the two
                // halves of the sheet apart.
                if (qAbs(w.yMin - y) < 3 && w.xMin >= x - 0.5 && w.xMin < x + 4500 / 20.0) {
                    found << w.text;
                    firstX = std::min(firstX, w.xMin);
                }
            }
            // simplified collapses runs of blanks, matching the words joined with one space.
            const QString expected = s.registro[i].simplified();
            QCOMPARE(found.join(u' '), expected);
            // Leading blanks of the line move its first word by whole characters.
            int lead = 0;
            while (lead < s.registro[i].size() && s.registro[i][lead] == u' ')
                ++lead;
            // With a fixed width of 0.6 of the body size, each leading blank shifts the first
            // word: at 12 points, 3 blanks give 21.6 points.
            QVERIFY2(qAbs(firstX - (x + lead * charPt)) < 1.0,
                     qPrintable(u"line %1 starts at %2, not %3"_s.arg(i).arg(firstX).arg(
                         x + lead * charPt)));
        }
        const QString text = runTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(text.contains(u"Cognome e nome:"_s));
        // The objective appears twice on a page, in the heading and in the footer.
        QCOMPARE(text.count(u"CALCOLO CASUALE DEL NUMERO O DEL SEGNO"_s), 2);
        // The local program's screens are closed and their deletions flushed before it goes out of
        // scope.
        program.ChiudiTutto();
        flushDeletes();
    }
};

// QTEST_MAIN supplies main, which creates the application the widgets need and runs each private
// slot between init and cleanup. The .moc include below it builds the meta-object code for the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestFrmStampaSchede)
#include "tst_FrmStampaSchede.moc"
