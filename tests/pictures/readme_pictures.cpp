// Renders the README's pictures from the real screens, offscreen, on a 1024 x 768 screen:
//   readme_pictures OUTPUT_FOLDER
// writes start.png, worksheet.png, practice.png, practice-help.png, certificate.png,
// register-chisei.png, register-class.png and register-pupil.png there.
// The screens are driven through their controls with a fixed clock and a fixed random sequence,
// so the pictures are the same on every run. Under QT_SCALE_FACTOR the screen grows with the
// factor: the same layout, drawn in more pixels (the high-DPI check).

#include "ScreenWiring.h"
#include "support/ClassPractices.h"
#include "support/Controls.h"
#include "support/FakeRegister.h"
#include "support/Fakes.h"
#include "support/PrinterRecorder.h"
#include "support/SoundRecorder.h"

#include "core/Stato.h"
#include "practice/Practice.h"
#include "screens/common/Form.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/start/frmInizio.h"
#include "system/FolderFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kScreen{1024, 768};

QString outputFolder;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "readme_pictures: %s\n", qPrintable(why));
    std::exit(1);
}

// A press on the middle of a control, as the pupil's; refused when the pupil could not reach it.
void press(QWidget *form, const QString &name)
{
    QWidget *w = controlOf(form, name);
    if (!w->isVisible() || !w->isEnabled())
        fail(u"%1 cannot be pressed now"_s.arg(name));
    const QPoint at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    // The press may have closed the screen; the release goes only to a control still there.
    if (QPointer<QWidget> alive = w; alive && alive->isVisible())
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

void save(QWidget *window, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        fail(name + u" was never shown"_s);
    // Let deferred layouts and repaints run.
    QTest::qWait(50);
    const QString file = QDir(outputFolder).filePath(name + u".png"_s);
    if (!window->grab().save(file))
        fail(u"cannot write "_s + file);
    std::printf("%s\n", qPrintable(file));
}

// Presses the keys of an answer on the keypad in front: digits, or one of the signs "=<>".
void typeAnswer(QWidget *practice, const QString &answer, bool sign)
{
    for (const QChar c : answer) {
        if (sign)
            press(practice, u"Option5(%1)"_s.arg(u"=<>"_s.indexOf(c)));
        else
            press(practice, u"Option1(%1)"_s.arg(c.digitValue()));
    }
}

// An answer that is surely wrong: another sign, or the right number plus one.
QString wrongAnswer(const QString &right, bool sign)
{
    if (sign)
        return right == u"="_s ? u"<"_s : u"="_s;
    return QString::number(right.toInt() + 1);
}

// Plays the exercise on screen. `wrongFirst` gives a wrong answer first and accepts the help.
// Takes the picture `shot`, if any, once the answer is judged.
void playExercise(Program &program, FakeClock &clock, bool wrongFirst, const QString &shot = {})
{
    Form *practice = program.loaded(ScreenId::Operativo);
    const bool sign = controlOf(practice, u"fraTastierinoRidotto"_s)->isVisible();
    const QString right = program.stato().rispostaEsatta.trimmed();
    clock.now += 4.5f;
    if (wrongFirst) {
        typeAnswer(practice, wrongAnswer(right, sign), sign);
        press(practice, sign ? u"Option5(3)"_s : u"Option1(11)"_s);
        if (!shot.isEmpty())
            save(practice, shot);
        clock.now += 3.0f;
        press(practice, u"Option3(1)"_s); // "Sì"
    } else {
        typeAnswer(practice, right, sign);
        press(practice, sign ? u"Option5(3)"_s : u"Option1(11)"_s);
        if (!shot.isEmpty())
            save(practice, shot);
    }
}

void nextExercise(Form *practice)
{
    const bool sign = controlOf(practice, u"fraTastierinoRidotto"_s)->isVisible();
    press(practice, sign ? u"Option5(4)"_s : u"Option1(12)"_s);
}

// The offscreen screen, 1024 x 768 at 96 dots per inch, grown by QT_SCALE_FACTOR.
void configureScreen(const QString &configFile)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    bool ok = false;
    double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || scale <= 0)
        scale = 1;
    QFile f(configFile);
    if (!f.open(QIODevice::WriteOnly))
        fail(u"cannot write "_s + configFile);
    f.write(u"{\"screens\": [{\"name\": \"readme\", \"x\": 0, \"y\": 0, \"width\": %1, "
            "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}"_s
                .arg(qRound(kScreen.width() * scale))
                .arg(qRound(kScreen.height() * scale))
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", (u"offscreen:configfile="_s + configFile).toLocal8Bit());
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    configureScreen(scratch.filePath(u"screen.json"_s));
    QApplication app(argc, argv);
    if (argc != 2)
        fail(u"usage: readme_pictures OUTPUT_FOLDER"_s);
    outputFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputFolder))
        fail(u"cannot make "_s + outputFolder);

    FakeClock clock;
    clock.date = u"13/05/26"_s;
    ScriptedRandom random; // its fixed sequence makes the exercises
    PrinterRecorder printer;
    MessageRecorder messages;
    FolderFiles files(scratch.path());
    SoundRecorder sound;
    // No register until the teacher's pictures at the end.
    FakeRegister classRegister;
    QuestionsRecorder questions;
    Program program(
        Services{clock, random, printer, messages, files, sound, classRegister, questions},
        u"operazioni"_s, makeScreen);
    program.setModalWaits(false);

    // The start screen, curtains open, with objective 3 and level 1 chosen.
    Form *start = program.show(ScreenId::Inizio);
    if (!start)
        fail(u"no start screen"_s);
    // The curtains open by themselves, as the pupil sees them a moment later.
    auto *inizio = qobject_cast<frmInizio *>(start);
    for (int i = 0; i < 400 && inizio && inizio->TimerTendine().isActive(); ++i)
        QTest::qWait(5);
    press(start, u"Option1(2)"_s);
    press(start, u"Option2(0)"_s);
    save(start, u"start"_s);

    // The worksheet screen, as the teacher opens it from the start screen's menu: a pupils' sheet
    // of objective 6 (on the second page of objectives) and level 1.
    auto *menuSchede = start->findChild<QAction *>(u"mnuSchede"_s);
    if (!menuSchede || !menuSchede->isEnabled())
        fail(u"no menu \"Stampa schede\" to open"_s);
    menuSchede->trigger();
    if (Form *worksheet = program.loaded(ScreenId::StampaSchede)) {
        press(worksheet, u"lblCambiaObSchede"_s);
        press(worksheet, u"Option1(5)"_s);
        press(worksheet, u"Option2(0)"_s);
        press(worksheet, u"CmdSchedaAlunni"_s);
        save(worksheet, u"worksheet"_s);
        press(worksheet, u"Command1"_s); // "ESCI": the start screen forgets its choices
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        press(start, u"Option1(2)"_s);
        press(start, u"Option2(0)"_s);
    } else {
        std::fprintf(stderr, "readme_pictures: no worksheet screen in this build\n");
    }

    // A whole practice; three answered wrong first, then with the help.
    press(start, u"Option3(0)"_s); // "Avanti"
    Form *practice = program.loaded(ScreenId::Operativo);
    if (!practice)
        fail(u"Avanti opened no practice"_s);
    for (int n = 1; n <= Practice::kExercisesPerPractice; ++n) {
        const bool wrong = n == 4 || n == 9 || n == 15;
        QString shot;
        if (n == 3)
            shot = u"practice"_s;
        else if (n == 4)
            shot = u"practice-help"_s;
        playExercise(program, clock, wrong, shot);
        if (n < Practice::kExercisesPerPractice)
            nextExercise(practice);
    }

    // The list of the exercises, the pupil's name, then the certificate.
    press(practice, u"Option4(0)"_s); // "VISUALIZZA"
    Form *printout = program.loaded(ScreenId::StampaEsercizio);
    if (!printout)
        fail(u"VISUALIZZA opened no list"_s);
    press(printout, u"Option1(1)"_s);
    QTest::keyClicks(controlOf<QLineEdit>(printout, u"txtNome"_s), u"Giulia"_s);
    QTest::mouseClick(controlOf<QPushButton>(printout, u"cmdAvanti"_s), Qt::LeftButton);
    press(printout, u"Option1(3)"_s);
    Form *certificate = program.loaded(ScreenId::Attestato);
    if (!certificate)
        fail(u"no certificate"_s);
    save(certificate, u"certificate"_s);

    // The teacher's register of a class with a history: the class at a glance, then a pupil's
    // practices from the cell of objective 3, with the exercises of one and the chart.
    for (Form *f : program.loadedForms()) {
        if (f != start)
            program.unload(f);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fillClassPractices(classRegister);
    // "Avanti" with a class list: "Chi sei?".
    press(start, u"Option1(2)"_s);
    press(start, u"Option2(0)"_s);
    press(start, u"Option3(0)"_s);
    Form *chiSei = program.loaded(ScreenId::ChiSei);
    if (!chiSei)
        fail(u"Avanti with a class list showed no \"Chi sei?\""_s);
    save(chiSei, u"register-chisei"_s);
    program.unload(chiSei);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    classRegister.password = u"maestra"_s;
    questions.passwords = {u"maestra"_s};
    Form *teacher = program.show(ScreenId::Registro);
    if (!teacher)
        fail(u"no register screen"_s);
    QTest::qWait(50); // the password is asked once the screen is shown
    press(teacher, u"cmdEsercitazioni"_s);
    save(teacher, u"register-class"_s);
    const auto pressCell = [](QTableWidget *table, int row, int column) {
        if (!table->isVisible() || !table->item(row, column))
            fail(table->objectName() + u" has no such row"_s);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, column)).center());
    };
    pressCell(controlOf<QTableWidget>(teacher, u"grdClasse"_s), 7, 3);
    pressCell(controlOf<QTableWidget>(teacher, u"grdStoria"_s), 1, 0);
    save(teacher, u"register-pupil"_s);

    return 0;
}
