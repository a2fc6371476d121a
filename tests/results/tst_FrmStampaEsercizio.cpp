/*
 * Tests the printout screen: the page it prints from the practice log in Stato, its on-screen list
 * of the log, the panel where the name is typed, and its four buttons. Each test gets a fresh
 * TestProgram from init, fills the log, opens the screen with open(), and presses Option1(2) to
 * print. The recorder in tp->printer logs each printer call as a string, marks a failed call with
 * a leading "!", and fails the call named in failOn. The helpers logCalls, blockHeading and
 * timeLines rebuild the expected parts of that list.
 */
#include "ResultsFixture.h"
#include "support/ScreenFixture.h"

#include "results/Grades.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestFrmStampaEsercizio : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    Stato &stato() { return tp->stato(); }
    // The recorder that stands for the printer in these tests. Its calls, fonts and failOn are
    // read and set directly.
    PrinterRecorder &printer() { return tp->printer; }

    FrmStampaEsercizio *open()
    {
        auto *f = tp->program->showForm<FrmStampaEsercizio>();
        if (f && !QTest::qWaitForWindowExposed(f))
            qWarning("printout screen not exposed");
        return f;
    }
    static PushOptionButton *button(FrmStampaEsercizio *f, int k)
    {
        // Option1(0) is ESCI, Option1(1) opens the name panel, Option1(2) prints and Option1(3)
        // opens the certificate, as the tests below use them.
        return controlOf<PushOptionButton>(f, QStringLiteral("Option1(%1)").arg(k));
    }
    // "x 1000" and the log line, for exercises from..to.
    QStringList logCalls(int from, int to)
    {
        QStringList calls;
        // The log is indexed from 1. Each entry is printed at the left margin, x 1000.
        for (int i = from; i <= to; ++i)
            calls << QStringLiteral("x 1000") << QStringLiteral("line ") + stato().registro[i];
        return calls;
    }
    static QStringList blockHeading(int n)
    {
        // Each block of ten exercises starts with an empty line and its number.
        return {QStringLiteral("empty"), QStringLiteral("x 1000"),
                QStringLiteral("line Esercizio n.%1").arg(n)};
    }
    static QStringList timeLines(const QString &first)
    {
        return {QStringLiteral("empty"),
                QStringLiteral("x 1000"),
                QStringLiteral("y 13000"),
                QStringLiteral("line Eser. n.1: Tempo tot. ") + first + QStringLiteral(" secondi"),
                QStringLiteral("empty"),
                QStringLiteral("x 1000"),
                QStringLiteral("y 13500"),
                QStringLiteral("line Eser. n.2: Tempo tot.  secondi"),
                QStringLiteral("empty"),
                QStringLiteral("x 1000"),
                QStringLiteral("y 14000"),
                QStringLiteral("line Eser. n.3: Tempo tot.  secondi"),
                QStringLiteral("end")};
    }

private slots:
    void init()
    {
        tp = std::make_unique<TestProgram>();
        // The time of exercise 1 that timeLines(" 84") expects.
        stato().tempiTotali[1] = QStringLiteral(" 84");
    }
    void cleanup()
    {
        tp.reset();
        flushDeletes();
    }

    void printsTheWholePageWithName()
    {
        fillLog(stato(), 10);
        stato().nomeAlunno = QStringLiteral("Mario");
        auto *f = open();
        PRESS(button(f, 2));

        // The heading is printed at 16 points as one line. The body is printed in bold at 12
        // points from y 2000.
        QStringList expected{QStringLiteral("font Courier New"),
                             QStringLiteral("x 1000"),
                             QStringLiteral("y 1000"),
                             QStringLiteral("size 16"),
                             QStringLiteral("line Nome Mario    Data di stampa 11/12/26"),
                             QStringLiteral("size 12"),
                             QStringLiteral("bold 1"),
                             QStringLiteral("y 2000")};
        expected << blockHeading(1) << logCalls(1, 10) << timeLines(QStringLiteral(" 84"));
        QCOMPARE(printer().calls, expected);
        QVERIFY(tp->messages.shown.isEmpty());
        // After printing, rigaCorrente is 4.
        QCOMPARE(stato().rigaCorrente, int16_t(4));
        QVERIFY(tp->program->loaded<FrmStampaEsercizio>());
    }

    // Without a name the heading is too wide for the sheet at 16 points (Courier's advance is
    // 0.6 of the size): it is printed at the largest half point that fits.
    void printsThePlaceholderHeadingWithoutName()
    {
        fillLog(stato(), 10);
        auto *f = open();
        PRESS(button(f, 2));

        const QString whole = QStringLiteral("Nomeutente '...................    Data di stampa "
                                             "11/12/26");
        // Each Courier character takes size × 0.6 points, which is size × 12 twentieths of a
        // point. The whole heading is 58 characters, so at 16 points it needs 1000 + 58 × 16 × 12
        // = 12136. The size drops by half points until it fits, and the placeholder row of
        // failingHeadingIsLeftOut expects 16, 15.5, 15 and 14.5.
        double fitting = 16;
        while (1000 + whole.size() * fitting * 12 > Printer::kA4PrintableWidth)
            fitting -= 0.5;
        QVERIFY(fitting < 16);
        QStringList heading{QStringLiteral("font Courier New"), QStringLiteral("x 1000"),
                            QStringLiteral("y 1000")};
        // The screen sends every size it tries, not only the one it keeps.
        for (double size = 16; size >= fitting; size -= 0.5)
            heading << QStringLiteral("size ") + QString::number(size);
        // The placeholder heading goes out as two text calls and not as one line.
        heading << QStringList{QStringLiteral("text Nomeutente '..................."),
                               QStringLiteral("text     Data di stampa 11/12/26"),
                               QStringLiteral("size 12"), QStringLiteral("bold 1"),
                               QStringLiteral("y 2000")};
        QCOMPARE(printer().calls.mid(0, heading.size()), heading);
    }

    // With a name of up to 15 characters and a full date the heading stays at 16 points.
    void fifteenLetterNameKeepsSixteenPoints()
    {
        fillLog(stato(), 10);
        stato().nomeAlunno = QStringLiteral("Massimiliano Be");
        tp->clock.date = QStringLiteral("11/12/2026");
        auto *f = open();
        PRESS(button(f, 2));
        // The name and the full date give 49 characters: 1000 + 49 × 16 × 12 = 10408, which fits
        // at 16 points. The first three calls are the font and the two positions.
        QCOMPARE(printer().calls.mid(3, 2),
                 (QStringList{QStringLiteral("size 16"),
                              QStringLiteral("line Nome Massimiliano Be    Data di stampa "
                                             "11/12/2026")}));
    }

    // A double click on "STAMPA" prints one page, whatever the printer says about being busy.
    void doubleClickPrintsOnce()
    {
        fillLog(stato(), 10);
        auto *f = open();
        // The second click must not start a second page.
        doubleClickOn(button(f, 2));
        QCOMPARE(printer().calls.count(QStringLiteral("end")), 1);
    }

    void printsBlocksOfTen()
    {
        fillLog(stato(), 25);
        stato().nomeAlunno = QStringLiteral("Mario");
        auto *f = open();
        PRESS(button(f, 2));

        QStringList body;
        // 25 exercises make the blocks 1-10, 11-20 and 21-25. The last block is short and has no
        // padding.
        body << blockHeading(1) << logCalls(1, 10) << blockHeading(2) << logCalls(11, 20)
             << blockHeading(3) << logCalls(21, 25) << timeLines(QStringLiteral(" 84"));
        // mid(8) skips the eight calls of the font and heading.
        QCOMPARE(printer().calls.mid(8), body);
    }

    void needsTenExercises_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("prints");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("9 exercises") << 9 << false;
        QTest::newRow("10 exercises") << 10 << true;
    }
    void needsTenExercises()
    {
        QFETCH(int, count);
        QFETCH(bool, prints);
        fillLog(stato(), count);
        auto *f = open();
        PRESS(button(f, 2));
        // Below ten exercises nothing at all reaches the printer, not even the font.
        QCOMPARE(printer().calls.isEmpty(), !prints);
        QCOMPARE(tp->messages.shown,
                 prints ? QStringList() : QStringList{tooFewExercisesMessage()});
    }

    void fontCheck_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("chosen"); // empty: the message and nothing printed
        // Only the names "Courier New" and "Courier" count, matched exactly, with case. Whichever
        // comes first in the printer's list is used.
        QTest::newRow("Courier New listed first")
            << QStringList{u"Arial"_s, u"Courier New"_s, u"Courier"_s} << u"Courier New"_s;
        QTest::newRow("Courier listed first")
            << QStringList{u"Courier"_s, u"Courier New"_s, u"Arial"_s} << u"Courier"_s;
        // Names that only start with "Courier" are passed over.
        QTest::newRow("longer names do not count")
            << QStringList{u"Courier 10 Pitch"_s, u"Courier New Baltic"_s, u"Courier"_s}
            << u"Courier"_s;
        QTest::newRow("letter case counts")
            << QStringList{u"courier"_s, u"COURIER NEW"_s, u"Arial"_s} << QString();
        QTest::newRow("no fixed-pitch font")
            << QStringList{u"Arial"_s, u"Times New Roman"_s} << QString();
        // Without a usable font, kNoCourier is shown and nothing is sent to the printer.
        QTest::newRow("empty list") << QStringList{} << QString();
    }
    void fontCheck()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, chosen);
        printer().fonts = fonts;
        fillLog(stato(), 12);
        auto *f = open();
        PRESS(button(f, 2));
        if (chosen.isEmpty()) {
            QCOMPARE(tp->messages.shown, QStringList{QString::fromUtf8(kNoCourier)});
            QCOMPARE(printer().calls, QStringList());
        } else {
            QVERIFY(tp->messages.shown.isEmpty());
            QCOMPARE(printer().calls.value(0), QStringLiteral("font ") + chosen);
            QCOMPARE(printer().calls.last(), QStringLiteral("end"));
        }
    }

    void failingHeadingIsLeftOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<QStringList>("heading");
        // A heading that fails is left off the page. The rest still prints and no message is
        // shown.
        QTest::newRow("with name") << "Mario"
                                   << "line Nome"
                                   << QStringList{u"x 1000"_s, u"y 1000"_s, u"size 16"_s,
                                                  u"!line Nome Mario    Data di stampa 11/12/26"_s};
        // In the placeholder case, the failed text call ends the heading, so its second part is
        // never sent.
        QTest::newRow("placeholder") << ""
                                     << "text Nomeutente"
                                     << QStringList{u"x 1000"_s,
                                                    u"y 1000"_s,
                                                    u"size 16"_s,
                                                    u"size 15.5"_s,
                                                    u"size 15"_s,
                                                    u"size 14.5"_s,
                                                    u"!text Nomeutente '..................."_s};
        // A size the printer refuses is passed over for the next smaller one.
        QTest::newRow("size") << "Mario" << u"size 16"_s
                              << QStringList{u"x 1000"_s, u"y 1000"_s, u"!size 16"_s,
                                             u"size 15.5"_s,
                                             u"line Nome Mario    Data di stampa 11/12/26"_s};
    }
    void failingHeadingIsLeftOut()
    {
        QFETCH(QString, name);
        QFETCH(QString, failOn);
        QFETCH(QStringList, heading);
        fillLog(stato(), 10);
        stato().nomeAlunno = name;
        printer().failOn = failOn;
        auto *f = open();
        PRESS(button(f, 2));

        QStringList expected{QStringLiteral("font Courier New")};
        expected << heading << QStringLiteral("size 12") << QStringLiteral("bold 1")
                 << QStringLiteral("y 2000") << blockHeading(1) << logCalls(1, 10)
                 << timeLines(QStringLiteral(" 84"));
        QCOMPARE(printer().calls, expected);
        QVERIFY(tp->messages.shown.isEmpty());
    }

    void printerFailureAbandonsThePage_data()
    {
        QTest::addColumn<QString>("failOn");
        QTest::newRow("block heading") << "line Esercizio n.1";
        // A line in the middle of the first block.
        QTest::newRow("log line") << QString(u"line "_s + logLine(7));
        QTest::newRow("time line") << "line Eser. n.2";
        QTest::newRow("end of document") << "end";
    }
    void printerFailureAbandonsThePage()
    {
        QFETCH(QString, failOn);
        fillLog(stato(), 10);
        printer().failOn = failOn;
        auto *f = open();
        PRESS(button(f, 2));

        const QStringList &calls = printer().calls;
        QVERIFY(calls.size() >= 2);
        // The failed call, marked with "!", is followed directly by abort. No later line is sent,
        // and end is never reached.
        QVERIFY2(calls.at(calls.size() - 2).startsWith(QStringLiteral("!") + failOn),
                 qPrintable(calls.at(calls.size() - 2)));
        QCOMPARE(calls.last(), QStringLiteral("abort"));
        QVERIFY(!printer().calls.contains(QStringLiteral("end")));
        QCOMPARE(tp->messages.shown, QStringList{QString::fromUtf8(kPrinterFailed)});
        // The screen stays loaded and visible after the failure, so the page can be tried again.
        QVERIFY(tp->program->loaded<FrmStampaEsercizio>() == f);
        QVERIFY(f->isVisible());

        // The next try prints a whole page.
        printer().failOn.clear();
        // After the abort nothing of the failed page remains. The new try prints block 1 once,
        // from the start.
        printer().calls.clear();
        PRESS(button(f, 2));
        QCOMPARE(printer().calls.last(), QStringLiteral("end"));
        QCOMPARE(printer().calls.count(QStringLiteral("line Esercizio n.1")), 1);
    }

    void listShowsTheLog_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("5 exercises") << 5;
        // Rows at the list's limit and past it: the screen has exactly 30 labels, LblOp(1) to
        // LblOp(30).
        QTest::newRow("30 exercises") << 30;
        QTest::newRow("35 exercises") << 35;
    }
    void listShowsTheLog()
    {
        QFETCH(int, count);
        fillLog(stato(), count);
        auto *f = open();
        for (int i = 1; i <= 30; ++i) {
            const auto *label = controlOf<QLabel>(f, QStringLiteral("LblOp(%1)").arg(i));
            // Labels past the log stay empty. A log longer than 30 shows only its first 30
            // entries.
            QCOMPARE(label->text(), i <= count ? logLine(i) : QString());
        }
        QVERIFY(!f->findChild<QLabel *>(QStringLiteral("LblOp(31)")));

        // The printout lists every exercise, shown or not.
        PRESS(button(f, 2));
        // Below ten exercises printing is refused, so the check applies only from ten on.
        if (count >= 10) {
            for (int i = 1; i <= count; ++i)
                QVERIFY(printer().calls.contains(QStringLiteral("line ") + logLine(i)));
        }
    }

    void countPastTheLogPrintsTheWholeLog()
    {
        // Resizes during a practice can push the count past the log's last entry.
        fillLog(stato(), kUltimoRegistro);
        // The count goes 5 past the last log entry. Printing stops at kUltimoRegistro and ends the
        // page normally.
        stato().numOperazioni = kUltimoRegistro + 5;
        auto *f = open();
        PRESS(button(f, 2));
        QCOMPARE(printer().calls.last(), QStringLiteral("end"));
        QVERIFY(printer().calls.contains(QStringLiteral("line ") + logLine(kUltimoRegistro)));
        QCOMPARE(stato().rigaCorrente, int16_t(4));
    }

    void esciEmptiesTheTimes()
    {
        fillLog(stato(), 10);
        stato().tempiTotali[2] = QStringLiteral(" 7");
        stato().tempiTotali[0] = QStringLiteral("kept");
        auto *f = open();
        // ESCI unloads the screen and clears the times 1 to 3. Slot 0 is left as it was.
        PRESS(button(f, 0));
        QVERIFY(!tp->program->loaded<FrmStampaEsercizio>());
        QCOMPARE(stato().tempiTotali[0], QStringLiteral("kept"));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(stato().tempiTotali[k].isEmpty());
        flushDeletes();

        // Reopened before another answer: no time on any line.
        f = open();
        PRESS(button(f, 2));
        // The last 13 calls are the time lines, now all without a time.
        QCOMPARE(printer().calls.mid(printer().calls.size() - 13), timeLines(QString()));
    }

    void leavingShowsThePracticeScreen_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("E S C I") << false;
        QTest::newRow("close box") << true;
    }
    void leavingShowsThePracticeScreen()
    {
        QFETCH(bool, byCloseBox);
        // No operation set: the practice screen shows without drawing an exercise.
        stato().tipoOperazioni = 0;
        auto *practice = tp->program->load<FrmOperativo>();
        // The practice screen is loaded but hidden until the printout closes.
        QVERIFY(practice && !practice->isVisible());
        auto *f = open();
        if (byCloseBox)
            f->close();
        else
            PRESS(button(f, 0));
        QVERIFY(!tp->program->loaded<FrmStampaEsercizio>());
        QVERIFY(practice->isVisible());
        // The practice screen comes back non-modal whichever way the printout is left.
        QCOMPARE(practice->windowModality(), Qt::NonModal);
    }

    // Any mouse button acts, and so do Space and Enter on the focused button; other keys do not.
    void buttonsActOnTheMouseAndTheirKeys()
    {
        // Five exercises are too few, so each press that acts shows the message once, and the
        // presses can be counted.
        fillLog(stato(), 5);
        auto *f = open();
        // On opening, the focus is on button 0.
        QCOMPARE(f->focusWidget(), button(f, 0));
        auto *stampa = button(f, 2);
        stampa->setFocus();
        QTest::keyClick(stampa, Qt::Key_P);
        QTest::keyClick(stampa, Qt::Key_1);
        QVERIFY(tp->messages.shown.isEmpty());
        // A right-button press acts too, and gives the first message.
        QTest::mousePress(stampa, Qt::RightButton, Qt::NoModifier, stampa->rect().center());
        QCOMPARE(tp->messages.shown, QStringList{tooFewExercisesMessage()});
        QTest::keyClick(stampa, Qt::Key_Space);
        QTest::keyClick(stampa, Qt::Key_Return);
        QTest::keyClick(stampa, Qt::Key_Enter);
        // Space, Return and Enter add one message each: 1 + 3 = 4.
        QCOMPARE(tp->messages.shown, QStringList(4, tooFewExercisesMessage()));
    }

    void attestatoOpensTheCertificateBesideThisScreen()
    {
        fillLog(stato(), 10);
        stato().esatteValutazione = 10;
        auto *f = open();
        PRESS(button(f, 3));
        auto *certificate = tp->program->loaded<FrmAttestato>();
        QVERIFY(certificate);
        QVERIFY(certificate->isVisible());
        // The certificate opens beside the printout, non-modal, and the printout stays loaded.
        QCOMPARE(certificate->windowModality(), Qt::NonModal);
        QVERIFY(tp->program->loaded<FrmStampaEsercizio>() == f);
        // Opening it again only brings it forward.
        pressOn(button(f, 3));
        QCOMPARE(tp->program->loaded<FrmAttestato>(), certificate);
        // A second press brings the same certificate forward and does not load a third form.
        QCOMPARE(tp->program->loadedForms().size(), size_t(2));
    }

    void printoutShowsTheNormalisedName()
    {
        fillLog(stato(), 10);
        stato().nomeAlunno = QStringLiteral("mARIO");
        auto *f = open();
        // Opening the certificate turns the name into its normal form in Stato, so the printout
        // uses it too.
        PRESS(button(f, 3));
        // The certificate has come to the front, so the printout is raised before its button is
        // pressed.
        f->raise();
        pressOn(button(f, 2));
        // Call 4 is the heading line, after the font and the two positions and the size.
        QCOMPARE(printer().calls.value(4),
                 QStringLiteral("line Nome Mario    Data di stampa 11/12/26"));
    }

    // The name panel

    void namePanelOpensInTheMiddleOfTheScreen()
    {
        auto *f = open();
        auto *panel = controlOf<QGroupBox>(f, QStringLiteral("fraNome"));
        QVERIFY(!panel->isVisible());
        PRESS(button(f, 1));
        QVERIFY(panel->isVisible());
        const QSize screen = f->screen()->size();
        // The panel's position centres it on the size of the whole screen.
        QCOMPARE(
            panel->pos(),
            QPoint((screen.width() - panel->width()) / 2, (screen.height() - panel->height()) / 2));
        auto *txtNome = controlOf<QLineEdit>(f, QStringLiteral("txtNome"));
        QCOMPARE(f->focusWidget(), txtNome);
        // Both the name box and cmdAvanti can be reached, so the panel is usable at this screen
        // size.
        QVERIFY(reachable(txtNome));
        QVERIFY(reachable(controlOf<QPushButton>(f, QStringLiteral("cmdAvanti"))));
    }

    void nameStopsAtFifteenCharacters()
    {
        auto *f = open();
        PRESS(button(f, 1));
        auto *txtNome = controlOf<QLineEdit>(f, QStringLiteral("txtNome"));
        QTest::keyClicks(txtNome, QStringLiteral("Massimiliano Bertoldi"));
        // Typing stops at 15 characters: "Massimiliano Bertoldi" keeps "Massimiliano Be".
        QCOMPARE(txtNome->text(), QStringLiteral("Massimiliano Be"));
    }

    void avantiTakesTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Space") << "space";
        QTest::newRow("Enter in the name box") << "enter in box";
    }
    void avantiTakesTheNameAsTyped()
    {
        QFETCH(QString, how);
        // A name set before the panel opens, which the typed one must replace.
        stato().nomeAlunno = QStringLiteral("Luca");
        auto *f = open();
        PRESS(button(f, 1));
        auto *txtNome = controlOf<QLineEdit>(f, QStringLiteral("txtNome"));
        QTest::keyClicks(txtNome, QStringLiteral(" aNNA "));
        auto *avanti = controlOf<QPushButton>(f, QStringLiteral("cmdAvanti"));
        if (how == QLatin1String("mouse")) {
            clickOn(avanti);
        } else if (how == QLatin1String("enter in box")) {
            QTest::keyClick(txtNome, Qt::Key_Return);
        } else {
            avanti->setFocus();
            QTest::keyClick(avanti, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        // The name is stored as typed, with its spaces and mixed case. Normalising happens only
        // when the certificate opens.
        QCOMPARE(stato().nomeAlunno, QStringLiteral(" aNNA "));
        QVERIFY(!controlOf<QGroupBox>(f, QStringLiteral("fraNome"))->isVisible());
        // When the panel closes, the focus goes to STAMPA, ready to print.
        QCOMPARE(f->focusWidget(), button(f, 2));
    }

    void emptyNameGivesThePlaceholder()
    {
        fillLog(stato(), 10);
        stato().nomeAlunno = QStringLiteral("Luca");
        auto *f = open();
        PRESS(button(f, 1));
        // Confirming an empty box clears the name, so the page gets the placeholder heading.
        clickOn(controlOf<QPushButton>(f, QStringLiteral("cmdAvanti")));
        QVERIFY(stato().nomeAlunno.isEmpty());
        PRESS(button(f, 2));
        QVERIFY(printer().calls.contains(QStringLiteral("text Nomeutente '...................")));
    }

    // Only the button with the focus is orange, also after the panel took the focus and gave
    // it to "STAMPA".
    void onlyTheFocusedButtonIsOrange()
    {
        auto *f = open();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::mouseClick(button(f, 1), Qt::LeftButton, Qt::NoModifier,
                          button(f, 1)->rect().center());
        // The panel takes the focus to the name box, so no button is orange.
        QCOMPARE(f->focusWidget(), controlOf<QLineEdit>(f, QStringLiteral("txtNome")));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(button(f, k)->backgroundColor(), QColor(0xFFE0C0));
        clickOn(controlOf<QPushButton>(f, QStringLiteral("cmdAvanti")));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(button(f, k)->backgroundColor(), QColor(k == 2 ? 0xFFC080 : 0xFFE0C0));
    }

    void panelKeepsTheTextTypedLast()
    {
        auto *f = open();
        PRESS(button(f, 1));
        auto *txtNome = controlOf<QLineEdit>(f, QStringLiteral("txtNome"));
        QTest::keyClicks(txtNome, QStringLiteral("Anna"));
        clickOn(controlOf<QPushButton>(f, QStringLiteral("cmdAvanti")));
        PRESS(button(f, 1));
        // The box is not cleared when the panel closes. Reopening shows the text typed last.
        QCOMPARE(txtNome->text(), QStringLiteral("Anna"));
    }
};

QTEST_MAIN(TestFrmStampaEsercizio)
#include "tst_FrmStampaEsercizio.moc"
