// The practice screen's parts: the opening, the keypads, where the exercise line goes,
// resizes, the keyboard, the focus colours and what the screen looks like.

#include "PracticeFixture.h"

#include "screens/common/LineWidget.h"
#include "screens/start/frmInizio.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// Colour of the button that has the keyboard focus, as a fully opaque RGB value.
constexpr QRgb kOrange = 0xFFFFC080;
// Colour of the buttons without the focus.
constexpr QRgb kLightOrange = 0xFFFFE0C0;

// Where a control is on the window's picture.
QPoint centreOnWindow(QWidget *w)
{
    // Maps the control's centre into window coordinates, the ones used by the pixels of a window
    // grab.
    return w->mapTo(w->window(), w->rect().center());
}

// Whether `w` is centred across `box` (same parent), to a pixel of rounding.
bool centredOn(const QWidget *w, const QWidget *box)
{
    // Compares doubled centres, 2x + width, to avoid halving: a box at 100 with width 50 gives
    // 250, a control at 110 with width 31 gives 251, a difference of 1, within the tolerance of 2.
    return qAbs(2 * w->x() + w->width() - (2 * box->x() + box->width())) <= 2;
}

} // namespace

// Checks the practice window's parts one by one on the fixture's program; key(), tabTo() and
// typeAnswer() drive it through keyboard events, while the fixture's helpers press buttons.
class TestPracticeScreen : public QObject, PracticeFixture
{
    Q_OBJECT

    // Writes the window's picture for a person to look at, when a folder is given.
    static void keepPicture(const QImage &image, const char *name)
    {
        // Pictures are written only when this environment variable names a folder; when it is
        // unset or empty nothing is saved.
        const QString folder = qEnvironmentVariable("OPERAZIONI_PRACTICE_PNG");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(
                QStringLiteral("practice-%1.png").arg(QString::fromUtf8(name))));
    }

    static void activate(QWidget *w)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // A key pressed and released on whatever has the keyboard focus.
    static void key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString &text = {})
    {
        // The key goes to the widget with the focus, or to the window when none has it.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
        QApplication::sendEvent(to, &press);
        // The release goes to whatever has the focus after the press, which a Tab may have moved;
        // without a focus widget it is not sent.
        if (QApplication::focusWidget())
            QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    // Tab until `target` has the focus, as a keyboard user looks for it.
    static void tabTo(QWidget *window, QWidget *target)
    {
        QStringList visited;
        // At most 80 Tabs; the names of the first 12 focus stops are kept for the failure message.
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget() != target; ++tabs) {
            key(window, Qt::Key_Tab);
            if (tabs < 12)
                visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : u"(none)"_s);
        }
        QVERIFY2(QApplication::focusWidget() == target,
                 qPrintable(u"Tab never reaches "_s + target->objectName() + u": "_s
                            + visited.join(u", "_s)));
    }
    // Types an answer with the keys: digits (every other one on the keypad) or a sign.
    static void typeAnswer(QWidget *window, const QString &answer)
    {
        // Digits alternate between the main row and the keypad: "19" sends 1 plain and 9 with
        // KeypadModifier, so both routes are used.
        bool keypad = false;
        for (const QChar c : answer) {
            if (c.isDigit()) {
                key(window, Qt::Key(Qt::Key_0 + c.digitValue()),
                    keypad ? Qt::KeypadModifier : Qt::NoModifier, QString(c));
                keypad = !keypad;
            } else {
                // Every character that is not a digit, '=' or '<' is sent as '>'.
                const Qt::Key k = c == u'=' ? Qt::Key_Equal
                    : c == u'<'             ? Qt::Key_Less
                                            : Qt::Key_Greater;
                key(window, k, Qt::NoModifier, QString(c));
            }
        }
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void opening()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        // The window title and operation heading are fixed texts; the other headings come from the
        // start screen.
        QCOMPARE(f->windowTitle(), QStringLiteral("operazioni"));
        QCOMPARE(caption(f, u"Label1(1)"_s), QStringLiteral("   OPERAZIONE:    operazioni"));
        // No start screen loaded: the copied headings are blank.
        QCOMPARE(caption(f, u"Label1(0)"_s), QStringLiteral("   "));
        QCOMPARE(caption(f, u"Label2"_s), QStringLiteral("   "));
        // The counters start at "0" with the right and wrong counts blank.
        QCOMPARE(caption(f, u"LblOperazione"_s), QStringLiteral("0"));
        QCOMPARE(caption(f, u"lblRisEsatte"_s), QString());
        QCOMPARE(caption(f, u"lblRisErrate"_s), QString());
        QCOMPARE(readLine(f, u"fraNumero"_s), QStringLiteral("7 + 12 = ?"));
        // The exercise's start time is the clock's value at opening.
        QCOMPARE(t->stato().oraInizioEsercizio, t->clock.now);
        // Showing the window maximized resizes it more than once: still one exercise.
        QCoreApplication::processEvents();
        // The resizes of a maximized showing do not draw further exercises: still one, made of
        // three draws.
        QCOMPARE(t->stato().numOperazioni, int16_t(1));
        QCOMPARE(t->random.draws, 3);
        QCOMPARE(f->statoAudio(), QStringLiteral("siSuono"));
        // lunghezzaMassima() reports 5.
        QCOMPARE(f->lunghezzaMassima(), int16_t(5));

        // The statistics panel comes and goes with a click on the background.
        QWidget *stats = controlOf(f, u"fraElaborazione"_s);
        QVERIFY(stats->isHidden());
        // A point near the bottom-right corner where no child lies, so the press lands on the
        // background.
        const QPoint bare(f->client()->width() - 3, f->client()->height() - 3);
        QVERIFY(f->client()->childAt(bare) == nullptr);
        // Each click on the background shows or hides the statistics in turn.
        QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier, bare);
        QVERIFY(stats->isVisible());
        QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier, bare);
        QVERIFY(stats->isHidden());
        // A click on a heading is not one on the background; one on the result word shows it.
        pressOn(label(f, u"Label1(1)"_s));
        // A click on a heading leaves the statistics hidden.
        QVERIFY(stats->isHidden());
        pressOn(label(f, u"LblEsito"_s));
        // A click on the result word shows the statistics, and a second click leaves them shown.
        QVERIFY(stats->isVisible());
        pressOn(label(f, u"LblEsito"_s));
        QVERIFY(stats->isVisible());

        // Menus: the list of the exercises, and the standard exercise kept out of sight.
        auto *visualizza = controlOf<QAction>(f, u"mnuVisualizza"_s);
        // The list of the exercises is reachable from the menu.
        QCOMPARE(visualizza->text(), QStringLiteral("Visualizza operazioni eseguite"));
        QVERIFY(visualizza->isVisible() && visualizza->isEnabled());
        auto *standard = controlOf<QMenu>(f, u"mnuStandard"_s);
        QCOMPARE(standard->title(), QStringLiteral("Esercizio standard"));
        // The "Esercizio standard" menu exists but its action is hidden; mnuEsegui's text is
        // checked exactly as it stands.
        QVERIFY(!standard->menuAction()->isVisible());
        QCOMPARE(controlOf<QAction>(f, u"mnuEsegui"_s)->text(), QStringLiteral("Esegui sercizio"));
        QVERIFY(controlOf(f, u"Label7"_s)->isVisible()); // the audio switch
        // Option1(14) is hidden.
        QVERIFY(controlOf(f, u"Option1(14)"_s)->isHidden());
    }

    void digitEntry_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *name, const char *keys, const char *shown) {
            QTest::newRow(name) << QString::fromUtf8(keys) << QString::fromUtf8(shown);
        };
        row("nothing yet", "", "?");
        row("two digits", "19", "19");
        row("four digits", "1234", "1234");
        // The fifth digit cuts the four to three and is dropped itself.
        row("fifth digit cuts to three", "12345", "123");
        row("cut then one more", "123456", "1236");
        row("cancella one of two", "19C", "1");
        row("cancella the only digit", "1C", "?");
        // Both digits erased, then a new one typed: "7".
        row("cancella down then type", "12CC7", "7");
        // A leading zero is kept in the answer as typed.
        row("leading zero kept", "07", "07");
    }
    void digitEntry()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(type(f, keys));
        QCOMPARE(caption(f, u"lblRisultato1"_s), shown);
        // The answer in the state is empty while "?" is shown.
        QCOMPARE(t->stato().rispostaAlunno, shown == u"?"_s ? QString() : shown);
        const bool answered = shown != u"?"_s;
        // Cancella and Verifica are usable only once something is typed.
        QCOMPARE(reachable(digitKey(f, 10)), answered); // Cancella
        QCOMPARE(reachable(digitKey(f, 11)), answered); // Verifica
        // While answering, Avanti and Esco are out of reach, and every digit is usable.
        QVERIFY(!reachable(digitKey(f, 12))); // Avanti
        QVERIFY(!reachable(digitKey(f, 13))); // Esco
        for (int d = 0; d <= 9; ++d)
            QVERIFY(reachable(digitKey(f, d)));
    }

    void wrongLeadingZeroIsWrong()
    {
        // The answer is 9; "09", typed with its leading zero, is judged wrong.
        script(7, 2, 1); // 7 + 2 = 9
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(type(f, u"09"_s));
        STEP(verify(f));
        QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Errato"));
    }

    void signEntry()
    {
        // Pattern 8 compares with one less: 8 + 5 is 13 against 12, so '>' is right.
        script(8, 5, 8); // 8 + 5 ? 12
        FrmOperativo *f = open();
        QVERIFY(f);
        QCOMPARE(readLine(f, u"fraSegno"_s), QStringLiteral("8 + 5 ? 12"));
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraTastierinoRidotto"));
        // Before a sign is chosen, sign key 3 and keys 4 and 5 are out of reach.
        QVERIFY(!reachable(signKey(f, 3)));
        QVERIFY(!reachable(signKey(f, 4)) && !reachable(signKey(f, 5)));
        STEP(type(f, u"<"_s));
        // Choosing a sign makes sign key 3 usable.
        QVERIFY(reachable(signKey(f, 3)));
        // A second sign replaces the first in the box and in the state.
        STEP(type(f, u">"_s));
        QCOMPARE(caption(f, u"lblSegno2"_s), QStringLiteral(">"));
        QCOMPARE(t->stato().rispostaAlunno, QStringLiteral(">"));
        STEP(verify(f));
        QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Esatto"));
        // After judging, sign keys 0 to 3 are out of reach; keys 4 and 5 are usable, with the
        // focus on 4.
        for (int i = 0; i <= 3; ++i)
            QVERIFY(!reachable(signKey(f, i)));
        QVERIFY(reachable(signKey(f, 4)) && reachable(signKey(f, 5)));
        QCOMPARE(f->focusWidget(), static_cast<QWidget *>(signKey(f, 4)));
    }

    // Each pattern puts the answer box and the numbers at their places on the line.
    void exerciseLine_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("line");
        // The index of the marker whose x the answer box takes, counted from 0 along the line.
        QTest::addColumn<int>("answerMarker"); // marker under the answer box
        const auto row = [](const char *name, int caso, const char *line, int marker) {
            // Patterns 1 to 6 use the number frame and 7 to 12 the sign frame.
            QTest::newRow(name) << caso << QString(caso <= 6 ? u"fraNumero"_s : u"fraSegno"_s)
                                << QString::fromUtf8(line) << marker;
        };
        // 7 + 12 = 19
        row("1 result", 1, "7 + 12 = ?", 2);
        // Patterns 2 to 6 move the unknown to a term or swap the sides of the line.
        row("2 first term", 2, "? + 12 = 19", 0);
        row("3 second term", 3, "7 + ? = 19", 1);
        row("4 result on the left", 4, "? = 7 + 12", 0);
        row("5 first term on the right", 5, "19 = ? + 12", 1);
        row("6 second term on the right", 6, "19 = 12 + ?", 2);
        // Patterns 7 to 12 compare against the result itself, one less or one more: 19, 18 or 20.
        row("7 operation left, equal", 7, "7 + 12 ? 19", 3);
        row("8 operation left, less one", 8, "7 + 12 ? 18", 3);
        row("9 operation left, one more", 9, "7 + 12 ? 20", 3);
        row("10 number left, equal", 10, "19 ? 7 + 12", 1);
        row("11 number left, one more", 11, "20 ? 7 + 12", 1);
        // Pattern 12 also swaps the terms: "12 + 7".
        row("12 number left, less one", 12, "18 ? 12 + 7", 1);
    }
    void exerciseLine()
    {
        QFETCH(int, caso);
        QFETCH(QString, frame);
        QFETCH(QString, line);
        QFETCH(int, answerMarker);
        script(7, 12, caso);
        FrmOperativo *f = open();
        QVERIFY(f);
        QCOMPARE(frontPanel(f)->objectName(),
                 QString(caso <= 6 ? u"fraTastierino"_s : u"fraTastierinoRidotto"_s));
        // The frame of the exercise is the one in front.
        QWidget *client = f->client();
        // Both frames lie at the same spot; the widget hit at fraNumero's centre is followed up to
        // the client's direct child, which is the frame in front.
        QWidget *hit = client->childAt(controlOf(f, u"fraNumero"_s)->geometry().center());
        while (hit && hit->parentWidget() != client)
            hit = hit->parentWidget();
        QCOMPARE(hit->objectName(), frame);
        QCOMPARE(readLine(f, frame), line);

        const bool sign = caso >= 7;
        QWidget *box = controlOf(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s);
        const QString marker
            = sign ? QStringLiteral("lblRif2(%1)") : QStringLiteral("lblRifer(%1)");
        // The answer box stands at the marker's x.
        QCOMPARE(box->x(), controlOf(f, marker.arg(answerMarker))->x());
        // The correction and the cross's box are centred on the answer box, within a pixel.
        QVERIFY(centredOn(controlOf(f, sign ? u"lblCorrezioneS"_s : u"lblCorrezione"_s), box));
        QVERIFY(centredOn(controlOf(f, sign ? u"lblLineeS"_s : u"lblLinee"_s), box));
    }

    // A resize re-lays the screen and keeps the exercise, its answer and its panel.
    void resizeKeepsTheExercise_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("keys"); // typed before the resizes
        QTest::addColumn<QString>("panel");
        const auto row = [](const char *name, int caso, const char *state, const char *keys,
                            const char *panel) {
            QTest::newRow(name) << caso << QString::fromUtf8(state) << QString::fromUtf8(keys)
                                << QString::fromUtf8(panel);
        };
        // 7 + 12 = 19
        row("typing a number", 3, "typing", "12", "fraTastierino");
        // "=" is right for pattern 10, so the typing rows end with an answer judged right.
        row("choosing a sign", 10, "typing", "=", "fraTastierinoRidotto");
        // A wrong "11" leaves the help question in front.
        row("help question", 6, "wrong", "11", "fraAiuto");
        row("sign help question", 12, "wrong", ">", "fraAiuto");
        // "Sì" after a wrong answer shows the answer and brings the keypad back.
        row("answer shown", 2, "shown", "11", "fraTastierino");
        // Twenty exercises answered "19", so the end panel is in front.
        row("end of practice", 1, "end", "19", "fraAvviso");
    }
    void resizeKeepsTheExercise()
    {
        QFETCH(int, caso);
        QFETCH(QString, state);
        QFETCH(QString, keys);
        QFETCH(QString, panel);
        const bool sign = caso >= 7;
        const QString frame = sign ? u"fraSegno"_s : u"fraNumero"_s;
        script(7, 12, caso);
        FrmOperativo *f = open();
        QVERIFY(f);
        // Nineteen exercises answered and moved past, then the twentieth answered.
        if (state == u"end"_s) {
            for (int i = 1; i < 20; ++i) {
                STEP(type(f, keys));
                STEP(verify(f));
                script(7, 12, caso);
                STEP(avanti(f));
            }
            STEP(type(f, keys));
            STEP(verify(f));
        } else if (state == u"typing"_s) {
            STEP(type(f, keys));
        } else {
            STEP(type(f, keys));
            STEP(verify(f));
            if (state == u"shown"_s)
                STEP(PRESS(button(f, u"Option3(1)"_s)));
        }
        // A copy of the state, so each resize is compared with how things were before it.
        const Stato before = t->stato();
        const QString lineBefore = readLine(f, frame);
        const QString answerBefore = caption(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s);
        // Number of draws so far; a resize must draw nothing.
        const int draws = t->random.draws;
        QCOMPARE(frontPanel(f)->objectName(), panel);

        // Sizes both larger and smaller than the screen's usual one.
        const QSize sizes[] = {{600, 420}, {1200, 900}, {300, 200}, {795, 573}};
        for (const QSize &size : sizes) {
            resizeClient(f, size);
            QCOMPARE(f->client()->size(), size);
            QCOMPARE(t->random.draws, draws);
            QCOMPARE(t->stato().numOperazioni, before.numOperazioni);
            QCOMPARE(t->stato().operazioniEseguite, before.operazioniEseguite);
            QVERIFY(t->stato().registro == before.registro);
            QCOMPARE(t->stato().rispostaAlunno, before.rispostaAlunno);
            QCOMPARE(t->stato().oraInizioEsercizio, before.oraInizioEsercizio);
            QCOMPARE(readLine(f, frame), lineBefore);
            QCOMPARE(caption(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s), answerBefore);
            QCOMPARE(frontPanel(f)->objectName(), panel);
            QVERIFY(frontPanel(f)->isEnabled());
            // The answer box and its companions follow the scaled markers.
            QWidget *box = controlOf(f, sign ? u"lblSegno2"_s : u"lblRisultato1"_s);
            QWidget *crossBox = controlOf(f, sign ? u"lblLineeS"_s : u"lblLinee"_s);
            // The correction and the cross stay centred on the answer box at every size.
            QVERIFY(centredOn(controlOf(f, sign ? u"lblCorrezioneS"_s : u"lblCorrezione"_s), box));
            QVERIFY2(centredOn(crossBox, box),
                     qPrintable(QStringLiteral("cross at %1+%2, box at %3+%4")
                                    .arg(crossBox->x())
                                    .arg(crossBox->width())
                                    .arg(box->x())
                                    .arg(box->width())));
            // The cross starts at its box's top-left corner at every size.
            auto *cross = controlOf<LineWidget>(f, sign ? u"Line1"_s : u"Line3"_s);
            QCOMPARE(cross->from(), QPointF(crossBox->geometry().topLeft()));
            // The cross shows only after a wrong answer, and stays when the answer is shown.
            QCOMPARE(cross->isVisible(), state == u"wrong"_s || state == u"shown"_s);
            // Panels stay at the reference spot.
            QCOMPARE(controlOf(f, panel)->pos(), controlOf(f, u"lblRiferimento"_s)->pos());
        }
        // The practice goes on from where it was.
        if (state == u"typing"_s) {
            // The answer typed before the resizes is still there and judged right.
            STEP(verify(f));
            QCOMPARE(caption(f, u"LblEsito"_s), QStringLiteral("Esatto"));
        }
        // Maximizing again still draws nothing and adds no exercise.
        f->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(t->stato().numOperazioni, before.numOperazioni);
        QCOMPARE(t->random.draws, draws);
    }

    // The keys act as the keypad buttons, only while those can be pressed: digits of the main row
    // and of the keypad, Backspace as "Cancella", Enter as "Verifica".
    void keysActAsTheKeypad()
    {
        script(6, 6, 1); // 6 + 6 = ?
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(activate(f));
        // At opening the focus is on digit key 0.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(digitKey(f, 0)));
        // Nothing typed: Backspace and Enter reach disabled buttons and do nothing.
        key(f, Qt::Key_Backspace);
        key(f, Qt::Key_Return);
        // With nothing typed, Backspace and Enter do nothing: no result word, "?" still shown.
        QCOMPARE(caption(f, u"LblEsito"_s), QString());
        QCOMPARE(caption(f, u"lblRisultato1"_s), u"?"_s);
        key(f, Qt::Key_1);
        key(f, Qt::Key_3, Qt::KeypadModifier);
        // A main-row digit and a keypad digit both type.
        QCOMPARE(caption(f, u"lblRisultato1"_s), u"13"_s);
        key(f, Qt::Key_Backspace);
        QCOMPARE(caption(f, u"lblRisultato1"_s), u"1"_s);
        key(f, Qt::Key_2, Qt::KeypadModifier);
        // Signs mean nothing on the number keypad.
        key(f, Qt::Key_Less, Qt::NoModifier, u"<"_s);
        // '<' does nothing on the number keypad: still "12".
        QCOMPARE(caption(f, u"lblRisultato1"_s), u"12"_s);
        // The keypad's Enter judges like Return: 6 + 6 = 12 is right.
        key(f, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(caption(f, u"LblEsito"_s), u"Esatto"_s);
        // Judged: the digits are disabled and type nothing.
        key(f, Qt::Key_5);
        // After judging the digits are disabled and a key types nothing; one right answer is
        // counted.
        QCOMPARE(caption(f, u"lblRisultato1"_s), u"12"_s);
        QCOMPARE(t->stato().risposteEsatte, int16_t(1));
    }

    // Whole practices from the start screen with the keyboard alone: Tab to a control, Space or
    // Enter to press it, keys for the answers; the help refused three times brings the
    // intervention, whose "OK" takes Enter; the help accepted shows the answer.
    void wholePracticeByKeyboard_data()
    {
        QTest::addColumn<int>("objective");
        QTest::newRow("1. result") << 1;
        QTest::newRow("5. sign") << 5;
    }
    void wholePracticeByKeyboard()
    {
        QFETCH(int, objective);
        auto *s = t->program->showForm<frmInizio>();
        STEP(activate(s));
        // Shown at its size: the curtains are drawn back (they cover the screen till then).
        openCurtains(s);
        // Objectives above 3 are reached through lblCambiaOb first, so objective 5 goes through it
        // before its button.
        if (objective > 3) {
            STEP(tabTo(s, label(s, u"lblCambiaOb"_s)));
            key(s, Qt::Key_Space);
        }
        STEP(tabTo(s, button(s, u"Option1(%1)"_s.arg(objective - 1))));
        key(s, Qt::Key_Space);
        STEP(tabTo(s, button(s, u"Option2(0)"_s)));
        // The level button is pressed with Return, the others with Space.
        key(s, Qt::Key_Return);
        STEP(tabTo(s, button(s, u"Option3(0)"_s)));
        key(s, Qt::Key_Space);
        auto *f = t->program->loaded<FrmOperativo>();
        QVERIFY(f && f->isVisible());
        STEP(activate(f));
        const Stato &st = t->stato();

        for (int n = 1; n <= 20; ++n) {
            const bool sign = asksSign(f);
            // Objective 5 asks signs on every exercise, objective 1 numbers.
            QCOMPARE(sign, objective == 5);
            const QString right = st.rispostaEsatta.trimmed();
            QVERIFY(!right.isEmpty());
            // A wrong answer of the same length.
            QString wrong = right;
            // A wrong answer of the same length: another sign, or the last digit changed between 0
            // and 1, so "19" becomes "10" and "20" becomes "21".
            if (sign)
                wrong = right == u"="_s ? u"<"_s : u"="_s;
            else
                wrong.back() = wrong.back() == u'0' ? u'1' : u'0';
            // The first exercise: three refusals bring the intervention, whose OK has the focus
            // and takes Return.
            if (n == 1) {
                for (int refusal = 0; refusal < 3; ++refusal) {
                    STEP(typeAnswer(f, wrong));
                    key(f, Qt::Key_Return);
                    QCOMPARE(caption(f, u"LblEsito"_s), u"Errato"_s);
                    QCOMPARE(QApplication::focusWidget(),
                             static_cast<QWidget *>(button(f, u"Option3(0)"_s)));
                    key(f, Qt::Key_Return); // "No"
                }
                QCOMPARE(frontPanel(f)->objectName(), u"fraIntervento"_s);
                QCOMPARE(QApplication::focusWidget(),
                         static_cast<QWidget *>(button(f, u"optOK"_s)));
                key(f, Qt::Key_Return);
            } else if (n == 2) {
                // The second exercise: a wrong answer, then "Sì" reached by Tab.
                STEP(typeAnswer(f, wrong));
                key(f, Qt::Key_Enter, Qt::KeypadModifier);
                STEP(tabTo(f, button(f, u"Option3(1)"_s))); // "Sì"
                key(f, Qt::Key_Space);
            } else {
                // Every other exercise is answered right.
                STEP(typeAnswer(f, right));
                key(f, Qt::Key_Return);
                QCOMPARE(caption(f, u"LblEsito"_s), u"Esatto"_s);
            }
            // In the first two exercises the correction shows the exact answer.
            if (n <= 2) {
                QCOMPARE(caption(f, sign ? u"lblCorrezioneS"_s : u"lblCorrezione"_s).trimmed(),
                         right);
            }
            if (n < 20) {
                // "Avanti" is sign key 4 or digit key 12.
                STEP(tabTo(f, sign ? signKey(f, 4) : digitKey(f, 12))); // "Avanti"
                key(f, Qt::Key_Space);
            }
        }
        QCOMPARE(frontPanel(f)->objectName(), u"fraAvviso"_s);
        QCOMPARE(st.numOperazioni, int16_t(20));
        // Eighteen right answers, since the first two exercises ended without one.
        QCOMPARE(st.risposteEsatte, int16_t(18));
        // The first exercise, closed by the intervention, has ° in its log line, as
        // interventionKeys also checks.
        QVERIFY(st.registro[1].contains(u"°"_s));
        QVERIFY(!st.registro[20].isEmpty());
    }

    // The intervention's "OK" takes Enter and Space; every other key is discarded.
    void interventionKeys()
    {
        script(6, 6, 1); // 6 + 6 = 12
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(activate(f));
        // Three wrong answers each refused with "No" bring the intervention.
        for (int n = 0; n < 3; ++n) {
            STEP(type(f, u"11"_s));
            STEP(verify(f));
            STEP(PRESS(button(f, u"Option3(0)"_s)));
        }
        PushOptionButton *ok = button(f, u"optOK"_s);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ok));
        keepPicture(f->grab().toImage(), "intervention");
        const QString logBefore = t->stato().registro[1];
        // Letters, digits, Backspace and Escape on OK change neither the log nor the panel.
        for (Qt::Key k : {Qt::Key_A, Qt::Key_1, Qt::Key_Backspace, Qt::Key_Escape})
            QTest::keyClick(ok, k);
        QCOMPARE(t->stato().registro[1], logBefore);
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraIntervento"));
        // Space confirms like Enter: the keypad is back and the correction shows 12.
        QTest::keyClick(ok, Qt::Key_Space);
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraTastierino"));
        QCOMPARE(caption(f, u"lblCorrezione"_s), QStringLiteral("12"));
        // The answer shown is written into the log with °.
        QVERIFY(t->stato().registro[1].contains(QStringLiteral(" 12°  ")));
        // After the intervention only Avanti and Esco are usable; the digits and Verifica are not.
        QVERIFY(reachable(digitKey(f, 12)) && reachable(digitKey(f, 13)));
        QVERIFY(!reachable(digitKey(f, 0)) && !reachable(digitKey(f, 11)));
    }

    // The focused button is orange, the others light orange; a release leaves a button orange.
    void focusColours()
    {
        script(6, 6, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Digit key 0 has the focus at opening and is orange; key 1 is light orange with text of
        // value 0xFFFF0000.
        QCOMPARE(digitKey(f, 0)->backgroundColor().rgb(), kOrange);
        QCOMPARE(digitKey(f, 1)->backgroundColor().rgb(), kLightOrange);
        QCOMPARE(digitKey(f, 1)->textColor().rgb(), 0xFFFF0000);
        // A click moves the focus to key 1, which stays orange after the release.
        QTest::mouseClick(digitKey(f, 1), Qt::LeftButton);
        QCOMPARE(digitKey(f, 1)->backgroundColor().rgb(), kOrange);
        // "1" is wrong for 12, so the help question comes up with the focus on "No".
        STEP(verify(f));
        QCOMPARE(button(f, u"Option3(0)"_s)->backgroundColor().rgb(), kOrange);
        QCOMPARE(button(f, u"Option3(1)"_s)->backgroundColor().rgb(), kLightOrange);
        // "No" brings the keypad back with the focus on digit key 0 again.
        STEP(PRESS(button(f, u"Option3(0)"_s)));
        QCOMPARE(digitKey(f, 0)->backgroundColor().rgb(), kOrange);
    }

    // The clock starts again from 0 at midnight: an answer given after it keeps its true time.
    void answerAcrossMidnight()
    {
        // 1.5 s before the clock wraps at 86400; the answer at 4.0 comes 1.5 + 4 = 5.5 s later,
        // shown as 5.
        t->clock.now = 86398.5f;
        script(6, 6, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        t->clock.now = 4.0f;
        STEP(type(f, u"12"_s));
        STEP(verify(f));
        QCOMPARE(caption(f, u"LblTempoParziale"_s), QStringLiteral(" 5"));
        QCOMPARE(caption(f, u"LblTempoTotale"_s), QStringLiteral(" 5"));
        QVERIFY(t->stato().registro[1].endsWith(QStringLiteral("(s. 5)")));
    }

    void noExerciseForAnUnknownOperationSet()
    {
        // With operation set 0 nothing is drawn: the box shows "?" and the counter still reads one
        // exercise.
        t->stato().tipoOperazioni = 0;
        FrmOperativo *f = open();
        QVERIFY(f);
        QCOMPARE(caption(f, u"lblRisultato1"_s), QStringLiteral("?"));
        QCOMPARE(t->stato().numOperazioni, int16_t(1));
        QCOMPARE(t->random.draws, 0);
    }

    // Pictures of the four looks of the screen; the crosses and colours are checked on them.
    void looks()
    {
        // Pattern 3, "7 + ? = 19", so the answer is 12.
        script(7, 12, 3);
        FrmOperativo *f = open();
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        STEP(type(f, u"1"_s));
        QImage number = f->grab().toImage();
        keepPicture(number, "number");
        // Pixels read from the grab: the answer box and a heading each have their own background.
        QCOMPARE(number.pixel(label(f, u"lblRisultato1"_s)->mapTo(f, QPoint(3, 3))), 0xFFFFFFC0);
        QCOMPARE(number.pixel(label(f, u"Label1(1)"_s)->mapTo(f, QPoint(2, 2))), 0xFFFFE0C0);

        // The typed "1" is erased and "3" verified: a wrong answer.
        STEP(type(f, u"C3"_s));
        STEP(verify(f));
        QImage wrong = f->grab().toImage();
        keepPicture(wrong, "wrong");
        // The cross is drawn over the answer box: its middle is red.
        QCOMPARE(wrong.pixel(centreOnWindow(label(f, u"lblLinee"_s))), 0xFFFF0000);
        PushOptionButton *no = button(f, u"Option3(0)"_s);
        // The "No" button, which has the focus, is orange.
        QCOMPARE(wrong.pixel(no->mapTo(f, QPoint(20, no->height() / 2))), kOrange);

        // Queued for the exercise that "Avanti" draws below; "Sì" shows the answer 12 and the
        // cross stays.
        script(8, 5, 11);
        STEP(PRESS(button(f, u"Option3(1)"_s)));
        QImage shown = f->grab().toImage();
        keepPicture(shown, "shown");
        QCOMPARE(caption(f, u"lblCorrezione"_s), QStringLiteral("12"));
        QCOMPARE(shown.pixel(centreOnWindow(label(f, u"lblLinee"_s))), 0xFFFF0000);
        STEP(avanti(f));
        QImage sign = f->grab().toImage();
        keepPicture(sign, "sign");
        // Pattern 11 compares one more: 8 + 5 is 13 against 14, so '>' is right.
        QCOMPARE(readLine(f, u"fraSegno"_s), QStringLiteral("14 ? 8 + 5"));
        // A new exercise starts with no cross.
        QVERIFY(controlOf(f, u"Line1"_s)->isHidden());

        // Eighteen more exercises answered '>' and moved past, then the twentieth below.
        for (int i = 2; i < 20; ++i) {
            script(8, 5, 11);
            STEP(type(f, u">"_s));
            STEP(verify(f));
            STEP(avanti(f));
        }
        STEP(type(f, u">"_s));
        STEP(verify(f));
        // Shows the statistics together with the end panel for the last picture.
        pressOn(label(f, u"LblEsito"_s)); // the statistics with the end panel
        QImage end = f->grab().toImage();
        keepPicture(end, "end");
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        QVERIFY(controlOf(f, u"fraElaborazione"_s)->isVisible());
    }
};

// QTEST_MAIN with a full application, since the tests show and grab windows.
QTEST_MAIN(TestPracticeScreen)
#include "tst_practiceScreen.moc"
