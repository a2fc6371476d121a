// A whole practice played through the screen: answers, help, intervention, counters, times,
// panels and every line of the log; then starting again and leaving.

#include "PracticeFixture.h"
#include "PracticeTable.h"

#include "core/Choices.h"
#include "practice/Practice.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>

#include <random>

using namespace Qt::StringLiterals;

// Plays the real FrmOperativo window through PracticeFixture: init() builds the program, shared
// state, clock and scripted random behind t, and cleanup() tears them down. Tests find controls by
// object name and press them as a user would.
class TestPracticeRun : public QObject, PracticeFixture
{
    Q_OBJECT

    // Checks the crosses of the frame in front lie on the diagonals of their rectangle.
    void checkCrossShown(FrmOperativo *f, bool sign)
    {
        // The number frame uses lblLinee with Line3 and Line4; the sign frame uses lblLineeS with
        // Line1 and Line2.
        const QString box = sign ? QStringLiteral("lblLineeS") : QStringLiteral("lblLinee");
        const QString down = sign ? QStringLiteral("Line1") : QStringLiteral("Line3");
        const QString up = sign ? QStringLiteral("Line2") : QStringLiteral("Line4");
        // The line ends are compared with this geometry directly, so the box and its lines are
        // expected in the same coordinates.
        const QRectF r = controlOf(f, box)->geometry();
        auto *l1 = controlOf<LineWidget>(f, down);
        auto *l2 = controlOf<LineWidget>(f, up);
        QVERIFY(l1->isVisible() && l2->isVisible());
        // The "down" line runs from the top-left corner to the bottom-right one.
        QCOMPARE(l1->from(), r.topLeft());
        QCOMPARE(l1->to(), r.topLeft() + QPointF(r.width(), r.height()));
        // The "up" line runs from the bottom-left corner to the top-right one, so the two lines
        // are the rectangle's diagonals.
        QCOMPARE(l2->from(), QPointF(r.left(), r.top() + r.height()));
        QCOMPARE(l2->to(), QPointF(r.left() + r.width(), r.top()));
    }

    void checkCountersShown(FrmOperativo *f, int done, int right, int wrong)
    {
        // The operation counter is always shown, as "0" for the first exercise; the right and
        // wrong counts are blank while they are zero.
        QCOMPARE(caption(f, u"LblOperazione"_s), QString::number(done));
        QCOMPARE(caption(f, u"lblRisEsatte"_s), right ? QString::number(right) : QString());
        QCOMPARE(caption(f, u"lblRisErrate"_s), wrong ? QString::number(wrong) : QString());
    }

    // Plays one exercise of the table; the exercise is already on screen.
    void play(FrmOperativo *f, const Exercise &e, int index, int &right, int &wrong)
    {
        const bool sign = e.caso >= 7;
        // Sign questions get the reduced keypad, number questions the full one.
        const QString keypad = sign ? u"fraTastierinoRidotto"_s : u"fraTastierino"_s;
        // Start time of the exercise; the final answer is given e.seconds after it.
        const float shownAt = t->clock.now;
        QCOMPARE(frontPanel(f)->objectName(), keypad);
        QVERIFY(frontPanel(f)->isEnabled());
        QCOMPARE(caption(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s), QStringLiteral("?"));
        // The counter shows index, the exercises before this one, both before and after answering.
        checkCountersShown(f, index, right, wrong);

        for (int n = 0; n < e.wrong.size(); ++n) {
            STEP(type(f, e.wrong[n]));
            STEP(verify(f));
            ++wrong;
            QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Errato"));
            QCOMPARE(caption(f, u"lblRisErrate"_s), QString::number(wrong));
            // A wrong answer puts the help question in front, usable, with the answer crossed out.
            QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAiuto"));
            QVERIFY(frontPanel(f)->isEnabled());
            STEP(checkCrossShown(f, sign));
            // The log line gains the wrong answer followed by "* ", as in the logic test.
            QVERIFY(t->stato().registro[index + 1].endsWith(e.wrong[n] + u"* "_s));
            const bool last = n == e.wrong.size() - 1;
            if (last && e.finish == Finish::HelpYes)
                break;
            STEP(PRESS(button(f, u"Option3(0)"_s))); // u"No"_s
            // "No" clears the result word.
            QCOMPARE(caption(f, u"LblEsito"_s), QString());
            // Only these two finishes end with an intervention; its OK button takes the focus, so
            // Enter reaches it.
            if (last && (e.finish == Finish::OkMouse || e.finish == Finish::OkEnter)) {
                QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraIntervento"));
                QVERIFY(frontPanel(f)->isEnabled());
                QCOMPARE(f->focusWidget(), static_cast<QWidget *>(button(f, u"optOK"_s)));
            } else {
                // Otherwise the keypad is back with an empty answer and the cross hidden.
                QCOMPARE(frontPanel(f)->objectName(), keypad);
                QCOMPARE(caption(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s),
                         QStringLiteral("?"));
                QVERIFY(controlOf(f, sign ? u"Line1"_s : u"Line3"_s)->isHidden());
            }
        }

        // Moves the clock so the partial time equals the table's seconds.
        t->clock.now = float(shownAt + e.seconds);
        switch (e.finish) {
        case Finish::Right:
            STEP(type(f, e.right));
            STEP(verify(f));
            ++right;
            QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Esatto"));
            break;
        case Finish::HelpYes:
            STEP(PRESS(button(f, u"Option3(1)"_s))); // u"Sì"_s
            break;
        case Finish::OkMouse:
            STEP(PRESS(button(f, u"optOK"_s)));
            break;
        case Finish::OkEnter:
            // Return goes to the focused widget, which was checked to be the intervention's OK.
            QTest::keyClick(f->focusWidget(), Qt::Key_Return);
            break;
        }
        // After help or intervention no result word is shown, the correction holds the exact
        // answer (both trimmed of padding) and the cross stays.
        if (e.finish != Finish::Right) {
            QCOMPARE(caption(f, u"LblEsito"_s), QString());
            QCOMPARE(caption(f, sign ? u"lblCorrezioneS"_s : u"lblCorrezione"_s).trimmed(),
                     t->stato().rispostaEsatta.trimmed());
            STEP(checkCrossShown(f, sign)); // the wrong answer stays crossed out
        }
        // The whole log line, the two time captions and the counters must all match the table.
        QCOMPARE(t->stato().registro[index + 1], blanks(e.log));
        QCOMPARE(caption(f, u"LblTempoParziale"_s), QString::fromUtf8(e.partial));
        QCOMPARE(caption(f, u"LblTempoTotale"_s), QString::fromUtf8(e.total));
        checkCountersShown(f, index, right, wrong);
    }

private slots:
    // Every test starts on a newly built program and state.
    void init() { start(); }
    void cleanup() { stop(); }

    void wholePracticeThenRicomincia()
    {
        // Set before open(), since opening draws the first exercise and takes its start time.
        t->clock.now = 36000.25f;
        // The first exercise must be queued before open(), which draws it.
        script(kPractice[0].a, kPractice[0].b, kPractice[0].caso);
        FrmOperativo *f = open();
        QVERIFY(f);
        int right = 0;
        int wrong = 0;
        for (int i = 0; i < int(kPractice.size()); ++i) {
            const Exercise &e = kPractice[i];
            STEP(play(f, e, i, right, wrong));
            const bool sign = e.caso >= 7;
            // The last exercise has no "Avanti"; the end panel is checked after the loop.
            if (i + 1 == int(kPractice.size()))
                break;
            // Only "Avanti" and "Esco" are left on the keypad.
            QVERIFY(!reachable(sign ? signKey(f, 0) : digitKey(f, 0)));
            // Verifica, digit key 11, is out of reach and Esco, digit key 13, in reach; the sign
            // keypad is checked at its own indices.
            QVERIFY(!reachable(sign ? signKey(f, 3) : digitKey(f, 11)));
            QVERIFY(reachable(sign ? signKey(f, 5) : digitKey(f, 13)));
            const Exercise &next = kPractice[i + 1];
            // Queued before "Avanti", which draws the next exercise at once.
            script(next.a, next.b, next.caso);
            t->clock.now += 0.75f;
            STEP(avanti(f));
        }

        // The end panel replaces the keypad; no further exercise can be asked for.
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        // Option4(0) opens the list of exercises and Option4(1) starts again; "Avanti", digit key
        // 12, is out of reach and the keypad frame is disabled.
        QVERIFY(frontPanel(f)->isEnabled());
        QVERIFY(reachable(button(f, u"Option4(0)"_s)));
        QVERIFY(reachable(button(f, u"Option4(1)"_s)));
        QVERIFY(!reachable(digitKey(f, 12)));
        QVERIFY(!controlOf(f, u"fraTastierino"_s)->isEnabled());
        // A reference to the shared state, so the checks after "Ricomincia" see the new values.
        const Stato &s = t->stato();
        QCOMPARE(s.numOperazioni, int16_t(Practice::kExercisesPerPractice));
        QCOMPARE(s.risposteEsatte, int16_t(15));
        QCOMPARE(s.esatteValutazione, int16_t(15));
        QCOMPARE(s.risposteErrate, int16_t(11));
        QCOMPARE(s.tempiTotali[1], QStringLiteral(" 1023"));
        QVERIFY(s.registro[21].isEmpty());
        QVERIFY(!t->random.exhausted);

        // "Ricomincia": the exercises done are lost and everything starts from zero.
        script(7, 12, 1);
        t->clock.now = 50000.0f;
        // "Ricomincia" draws the first exercise of the new practice, 7 + 12, from the script
        // above.
        STEP(PRESS(button(f, u"Option4(1)"_s)));
        QCOMPARE(s.numOperazioni, int16_t(1));
        QCOMPARE(s.operazioniEseguite, int16_t(1));
        QCOMPARE(s.risposteEsatte, int16_t(0));
        QCOMPARE(s.esatteValutazione, int16_t(0));
        QCOMPARE(s.risposteErrate, int16_t(0));
        QCOMPARE(s.secondiTotali, 0);
        QCOMPARE(s.numeroEsercitazione, int16_t(1));
        QCOMPARE(s.tempiTotali[1], QString());
        QCOMPARE(s.registro[1], blanks("··7·+··12·=·.·····r."));
        for (int k = 2; k <= Practice::kExercisesPerPractice; ++k)
            QVERIFY2(s.registro[k].isEmpty(), qPrintable(QString::number(k)));
        checkCountersShown(f, 0, 0, 0);
        // Both time captions are blank until the first answer of the new practice.
        QCOMPARE(caption(f, u"LblTempoParziale"_s), QString());
        QCOMPARE(caption(f, u"LblTempoTotale"_s), QString());
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraTastierino"));
        QVERIFY(frontPanel(f)->isEnabled());
        t->clock.now = 50004.0f;
        STEP(type(f, u"19"_s));
        STEP(verify(f));
        // The first answer, given 4 s after the restart, writes "(s. 4)" and a total of 4.
        QCOMPARE(s.registro[1], blanks("··7·+··12·=·.·····r.·19··..................·(s.·4)"));
        QCOMPARE(caption(f, u"LblTempoTotale"_s), QStringLiteral(" 4"));
    }

    void leavingAndComingBackStartsFromZero_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esco") << false;
        QTest::newRow("close box") << true;
    }
    void leavingAndComingBackStartsFromZero()
    {
        QFETCH(bool, closeBox);
        // The start screen is shown first so the practice copies its headings when it opens.
        auto *start = t->program->showForm<frmInizio>();
        // The summary the start screen leaves in the shared state heads the practice.
        t->stato().objectiveHeading = QStringLiteral("Obiettivo: CALCOLO DEL SEGNO");
        t->stato().levelHeading = QStringLiteral("Livello: NUMERO MASSIMO da  1 a 30");
        start->hide();
        // Overrides what showing the start screen set, so the practice asks additions.
        t->stato().tipoOperazioni = 1; // the start screen sets its own operation set

        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        // The copied headings are shown with three leading spaces.
        QCOMPARE(caption(f, u"Label1(0)"_s), QStringLiteral("   Obiettivo: CALCOLO DEL SEGNO"));
        QCOMPARE(caption(f, u"Label2"_s), QStringLiteral("   Livello: NUMERO MASSIMO da  1 a 30"));
        // Three exercises answered right and moved past; the fourth is answered without "Avanti".
        for (int i = 0; i < 3; ++i) {
            STEP(type(f, u"19"_s));
            STEP(verify(f));
            script(7, 12, 1);
            STEP(avanti(f));
        }
        // While answering there is no way out on the keypad.
        QVERIFY(!reachable(digitKey(f, 13)));
        STEP(type(f, u"19"_s));
        STEP(verify(f));
        // Four right answers are counted before leaving, so the zero counts below come from the
        // new practice.
        QCOMPARE(t->stato().risposteEsatte, int16_t(4));
        if (closeBox)
            QVERIFY(f->close());
        else
            STEP(esco(f));
        // After leaving, no practice window is loaded and the start screen is visible again.
        QVERIFY(!t->program->loaded<FrmOperativo>());
        QVERIFY(start->isVisible());
        flushDeletes();

        script(9, 9, 1);
        f = open();
        QVERIFY(f);
        const Stato &s = t->stato();
        // The practice opened again starts from zero: one exercise drawn, no right answers, no
        // time, and a log with only its own first line.
        QCOMPARE(s.numOperazioni, int16_t(1));
        QCOMPARE(s.risposteEsatte, int16_t(0));
        QCOMPARE(s.esatteValutazione, int16_t(0));
        QCOMPARE(s.secondiTotali, 0);
        QCOMPARE(s.registro[1], blanks("··9·+···9·=·.·····r."));
        QVERIFY(s.registro[2].isEmpty() && s.registro[4].isEmpty());
        checkCountersShown(f, 0, 0, 0);
        // The operation heading is the same fixed text as on a first opening.
        QCOMPARE(caption(f, u"Label1(1)"_s), QStringLiteral("   OPERAZIONE:    operazioni"));
    }

    // The end panel's buttons are orange only while they have the focus: a release on
    // "Ricomincia", whose press has moved the focus to the new keypad, leaves it light orange.
    void endPanelButtonsShowOnlyTheFocus()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        // The window must be active, since the button colours follow the keyboard focus.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Two practices in a row, so the colours are also checked on the end panel reached after a
        // "Ricomincia".
        for (int practice = 0; practice < 2; ++practice) {
            for (int i = 1; i <= Practice::kExercisesPerPractice; ++i) {
                STEP(type(f, u"19"_s));
                STEP(verify(f));
                if (i < Practice::kExercisesPerPractice) {
                    script(7, 12, 1);
                    STEP(avanti(f));
                }
            }
            QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
            for (const char *name : {"Option4(0)", "Option4(1)"}) {
                PushOptionButton *b = button(f, QString::fromUtf8(name));
                // Orange when the button has the focus and light orange otherwise; which one has
                // the focus is not fixed here.
                QCOMPARE(b->backgroundColor().rgb(), b->hasFocus() ? 0xFFFFC080 : 0xFFFFE0C0);
            }
            script(7, 12, 1);
            QTest::mouseClick(button(f, u"Option4(1)"_s), Qt::LeftButton); // u"Ricomincia"_s
            // The press on "Ricomincia" moves the focus to digit key 0 of the new keypad, so the
            // released button stays light orange.
            QCOMPARE(f->focusWidget(), static_cast<QWidget *>(digitKey(f, 0)));
            QCOMPARE(button(f, u"Option4(1)"_s)->backgroundColor().rgb(), 0xFFFFE0C0);
        }
    }

    // Presses in any order, with resizes, the list of the exercises, and leaving and coming
    // back: one panel is always in front and usable, with its own exercise frame, and the
    // counters and the log keep to one practice.
    void anyOrderOfPressesKeepsTheRules()
    {
        // A fixed seed makes the 4000 steps the same on every run.
        std::mt19937 order(20261213);
        // A number from 0 to n - 1.
        const auto pick = [&order](int n) { return int(order() % unsigned(n)); };
        Stato &s = t->stato();
        // Operation set 7 at level 3; the start screen is shown and hidden so the practice can
        // copy its headings.
        s.tipoOperazioni = 7;
        chooseLevel(s, 3);
        t->program->showForm<frmInizio>()->hide();
        FrmOperativo *f = open();
        QVERIFY(f);
        const QStringList panels{u"fraAiuto"_s, u"fraTastierino"_s, u"fraAvviso"_s,
                                 u"fraIntervento"_s, u"fraTastierinoRidotto"_s};
        int ends = 0;
        for (int step = 0; step < 4000; ++step) {
            // A press of Esco or a close may have closed the window; a new one is opened before
            // the step.
            if (!t->program->loaded<FrmOperativo>()) {
                flushDeletes();
                f = open();
                QVERIFY(f);
            }
            // Exactly one of the five panels must be visible, and it must be usable.
            QStringList front;
            for (const QString &p : panels) {
                if (controlOf(f, p)->isVisible())
                    front << p;
            }
            QCOMPARE(front.size(), 1);
            QVERIFY2(controlOf(f, front[0])->isEnabled(), qPrintable(front[0]));
            // Each keypad comes with its own exercise frame in view: the reduced one with
            // fraSegno, the full one with fraNumero.
            if (front[0].startsWith(u"fraTastierino"_s)) {
                const bool sign = front[0] == u"fraTastierinoRidotto"_s;
                QVERIFY(controlOf(f, sign ? u"fraSegno"_s : u"fraNumero"_s)->isVisible());
                QVERIFY(!controlOf(f, sign ? u"fraNumero"_s : u"fraSegno"_s)->isVisible());
            }
            // The counter never leaves 1 to kExercisesPerPractice, and the end panel appears only
            // when the practice is full.
            QVERIFY(s.numOperazioni >= 1 && s.numOperazioni <= Practice::kExercisesPerPractice);
            if (front[0] == u"fraAvviso"_s)
                QCOMPARE(s.numOperazioni, int16_t(Practice::kExercisesPerPractice));
            QCOMPARE(s.risposteEsatte, s.esatteValutazione);
            QVERIFY(s.registro[21].isEmpty());
            // Counts steps spent with the end panel in front, so one end seen over several steps
            // counts several times.
            ends += front[0] == u"fraAvviso"_s;

            QList<PushOptionButton *> usable;
            for (PushOptionButton *b : f->findChildren<PushOptionButton *>()) {
                // "Esco" rarely, so that practices also reach their end.
                if (reachable(b) && (b->text() != u"Esco"_s || pick(40) == 0))
                    usable << b;
            }
            // Out of 1000: 930 press a usable button, 30 click the background near the bottom-left
            // corner, 25 resize, 13 open the list and 2 close the window. With no usable button, a
            // value under 930 falls to the background click.
            const int what = pick(1000);
            if (what < 930 && !usable.isEmpty()) {
                PushOptionButton *b = usable[pick(int(usable.size()))];
                // The intervention's OK is pressed with Return half the time, by mouse otherwise.
                if (b->objectName() == u"optOK"_s && pick(2))
                    QTest::keyClick(b, Qt::Key_Return);
                else
                    clickOn(b);
            } else if (what < 960) {
                QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(2, f->client()->height() - 2));
            } else if (what < 985) {
                f->showNormal();
                // Width 200 to 1099 and height 200 to 899, after leaving the maximized state.
                f->resize(200 + pick(900), 200 + pick(700));
                QCoreApplication::processEvents();
            } else if (what < 998) {
                controlOf<QAction>(f, u"mnuVisualizza"_s)->trigger();
                // The list window is closed half the time and otherwise left open behind the
                // practice.
                if (auto *p = t->program->loaded<FrmStampaEsercizio>(); p && pick(2))
                    p->close();
            } else {
                f->close();
            }
            flushDeletes();
        }
        // At least one practice reached its end during the run.
        QVERIFY(ends > 0);
    }

    void visualizzaOpensThePrintout_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("end panel") << false;
        QTest::newRow("menu") << true;
    }
    void visualizzaOpensThePrintout()
    {
        QFETCH(bool, fromMenu);
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        // Nineteen exercises answered and moved past; the twentieth, answered below, ends the
        // practice.
        for (int i = 1; i < 20; ++i) {
            STEP(type(f, u"19"_s));
            STEP(verify(f));
            script(7, 12, 1);
            STEP(avanti(f));
        }
        STEP(type(f, u"19"_s));
        STEP(verify(f));
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        if (fromMenu)
            controlOf<QAction>(f, u"mnuVisualizza"_s)->trigger();
        else
            STEP(PRESS(button(f, u"Option4(0)"_s)));
        // Either way the list window is loaded and visible.
        auto *printout = t->program->loaded<FrmStampaEsercizio>();
        QVERIFY(printout);
        QVERIFY(printout->isVisible());
        // The practice stays as it was, its end panel in front.
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        // Opening the list changes nothing in the practice: still 20 exercises and the end panel
        // in front.
        QCOMPARE(t->stato().numOperazioni, int16_t(20));
    }

    // The printout left open behind the practice shows the log as it is when asked again.
    void printoutLeftOpenShowsTheLogOfNow()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(type(f, u"19"_s));
        STEP(verify(f));
        controlOf<QAction>(f, u"mnuVisualizza"_s)->trigger();
        auto *printout = t->program->loaded<FrmStampaEsercizio>();
        QVERIFY(printout);
        // Each label of the list shows the log line with the same number.
        QCOMPARE(label(printout, u"LblOp(1)"_s)->text(), t->stato().registro[1]);
        QVERIFY(label(printout, u"LblOp(2)"_s)->text().isEmpty());

        script(3, 4, 1);
        STEP(avanti(f));
        STEP(type(f, u"7"_s));
        STEP(verify(f));
        controlOf<QAction>(f, u"mnuVisualizza"_s)->trigger();
        // Asking again reuses the window left open and refreshes its lines.
        QCOMPARE(t->program->loaded<FrmStampaEsercizio>(), printout);
        QVERIFY(!t->stato().registro[2].isEmpty());
        QCOMPARE(label(printout, u"LblOp(2)"_s)->text(), t->stato().registro[2]);

        // "Ricomincia"-like restarts empty the log: the list follows.
        f->AzzeraSessione();
        // After the log is emptied, asking again empties the list's lines too.
        controlOf<QAction>(f, u"mnuVisualizza"_s)->trigger();
        QVERIFY(label(printout, u"LblOp(2)"_s)->text().isEmpty());
    }

    // A double click on a digit is two presses; on "Verifica" it judges once.
    void doubleClicks()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        // A double click on digit 1 types it twice.
        doubleClickOn(digitKey(f, 1));
        QCOMPARE(caption(f, u"lblRisultato1"_s), QStringLiteral("11"));
        STEP(type(f, u"C"_s));
        // After erasing one digit, a double click on 9 gives "199".
        doubleClickOn(digitKey(f, 9));
        QCOMPARE(caption(f, u"lblRisultato1"_s), QStringLiteral("199"));
        // A double click on Verifica judges once: one wrong answer, and the help question is in
        // front.
        doubleClickOn(digitKey(f, 11));
        QCOMPARE(t->stato().risposteErrate, int16_t(1));
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAiuto"));
    }

    // The objective and the level pressed on the start screen make the practice: with the
    // multiplications and divisions of a first start, every line asks for the result and its
    // product (the largest number of the line) lies in the level's range.
    void practiceOfTheStartScreensChoice_data()
    {
        QTest::addColumn<int>("level"); // counted from 0
        // One row per entry of kLevels, named by its caption.
        for (int level = 0; level < int(kLevels.size()); ++level)
            QTest::addRow("%s", kLevels[level].caption) << level;
    }
    void practiceOfTheStartScreensChoice()
    {
        QFETCH(int, level);
        auto *start = t->program->showForm<frmInizio>();
        QVERIFY(start);
        // Draws the start screen's curtains back so its buttons can be pressed.
        openCurtains(start);
        STEP(PRESS(button(start, u"Option1(0)"_s))); // the result
        STEP(PRESS(button(start, u"Option2(%1)"_s.arg(level))));
        STEP(PRESS(button(start, u"Option3(0)"_s))); // "Avanti"
        auto *f = t->program->loaded<FrmOperativo>();
        QVERIFY(f && f->isVisible());

        const Level &range = kLevels[level];
        static const QRegularExpression number(u"\\d+"_s);
        // Ten exercises, each answered right with the exact answer and followed by "Avanti".
        for (int i = 1; i <= 10; ++i) {
            const QString line = readLine(f, u"fraNumero"_s);
            QVERIFY2(line.endsWith(u" = ?"_s), qPrintable(line));
            const QString answer = t->stato().rispostaEsatta.trimmed();
            // The largest number is taken over the answer and every number in the line; for 6 × 7
            // = ? with answer 42 it is 42.
            int largest = answer.toInt();
            for (const auto &m : number.globalMatch(line))
                largest = std::max(largest, m.captured().toInt());
            // It must fall within the chosen level's range.
            QVERIFY2(largest >= range.numMin && largest <= range.numMax,
                     qPrintable(line + u" "_s + answer));
            STEP(type(f, answer));
            STEP(verify(f));
            QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Esatto"));
            STEP(avanti(f));
        }
    }
};

// QTEST_MAIN with a full application, since these tests show windows.
QTEST_MAIN(TestPracticeRun)
#include "tst_practiceRun.moc"
