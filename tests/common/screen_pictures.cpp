// Pictures of every screen as a real X server shows them, to look at: run under an X
// server with a window manager that maximizes (tests/common/screen_pictures.sh runs Xvfb and
// matchbox at each size). Saves /tmp/screens-<size>-<screen>.png, taken from the whole screen.
// Not a test and not installed.

#include "ClassNames.h"
#include "ClassPractices.h"
#include "ScreenFixture.h"
#include "ScreenList.h"
#include "results/ResultsFixture.h"

#include "screens/practice/FrmOperativo.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

void save(Form *f, const QString &name)
{
    f->raise();
    f->activateWindow();
    (void)QTest::qWaitForWindowExposed(f);
    // Time for the window manager to maximize the window and for the screen to be drawn.
    QTest::qWait(1500);
    // The window manager's new size drew the start screen's curtains again: a pupil sees them
    // open a moment later.
    if (auto *start = qobject_cast<frmInizio *>(f)) {
        openCurtains(start);
        QTest::qWait(100);
    }
    const QSize s = f->screen()->size();
    f->screen()->grabWindow(0).save(
        QStringLiteral("/tmp/screens-%1x%2-%3.png").arg(s.width()).arg(s.height()).arg(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProgram t;

    auto *start = static_cast<frmInizio *>(t.program->show(ScreenId::Inizio));
    openCurtains(start);
    clickOn(button(start, QStringLiteral("Option1(2)")));
    clickOn(button(start, QStringLiteral("Option2(1)")));
    save(start, QStringLiteral("1-start"));

    // Objective 6, level 2, into the practice screen.
    clickOn(label(start, QStringLiteral("lblCambiaOb")));
    clickOn(button(start, QStringLiteral("Option1(5)")));
    clickOn(button(start, QStringLiteral("Option2(1)")));
    clickOn(button(start, QStringLiteral("Option3(0)")));
    Form *practice = t.program->loaded(ScreenId::Operativo);
    save(practice, QStringLiteral("2-practice"));

    Stato &s = t.stato();
    fillLog(s, 20);
    s.esatteValutazione = 17;
    s.risposteEsatte = 17;
    s.nomeAlunno = QStringLiteral("mario rossi");
    s.tempiTotali[1] = QStringLiteral(" 312");
    save(t.program->show(ScreenId::StampaEsercizio), QStringLiteral("3-printout"));
    save(t.program->show(ScreenId::Attestato), QStringLiteral("4-certificate"));

    // With a class register: "Chi sei?" for a full class of forty, and the register screen past
    // its password, with records waiting.
    for (Form *f : t.program->loadedForms()) {
        if (f->objectName() != QStringLiteral("frmInizio"))
            t.program->unload(f);
    }
    FakeRegister &classRegister = t.classRegister;
    classRegister.present = true;
    for (const QString &name : fortyPupils())
        classRegister.enrol(name);
    classRegister.enrol(QStringLiteral("Piero Angelini"), false);
    classRegister.password = QStringLiteral("maestra");
    classRegister.pending = 2;
    classRegister.pendingWhy = QStringLiteral("il server non risponde");
    clickOn(button(start, QStringLiteral("Option3(0)")));
    save(t.program->loaded(ScreenId::ChiSei), QStringLiteral("5-chisei"));
    t.program->unload(ScreenId::ChiSei);
    t.questions.passwords = {QStringLiteral("maestra")};
    Form *registerScreen = t.program->show(ScreenId::Registro);
    QCoreApplication::processEvents();
    save(registerScreen, QStringLiteral("6-registro"));

    // The practices of a class with a history: the class at a glance, then one pupil's history
    // with a practice's lines and the chart.
    t.program->unload(ScreenId::Registro);
    classRegister.pupils.clear();
    classRegister.records.clear();
    fillClassPractices(classRegister);
    t.questions.passwords = {QStringLiteral("maestra")};
    registerScreen = t.program->show(ScreenId::Registro);
    QCoreApplication::processEvents();
    clickOn(button(registerScreen, QStringLiteral("cmdEsercitazioni")));
    save(registerScreen, QStringLiteral("7-registro-classe"));
    auto *table = registerScreen->findChild<QTableWidget *>(QStringLiteral("grdClasse"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(7, 0)).center());
    auto *history = registerScreen->findChild<QTableWidget *>(QStringLiteral("grdStoria"));
    QTest::mouseClick(history->viewport(), Qt::LeftButton, {},
                      history->visualItemRect(history->item(1, 0)).center());
    save(registerScreen, QStringLiteral("8-registro-alunno"));

    // Every other screen, as it opens, one at a time; the worksheet screen with its longest
    // title and the teachers' sheet shown.
    const ScreenId shown[] = {ScreenId::Inizio,    ScreenId::Operativo, ScreenId::StampaEsercizio,
                              ScreenId::Attestato, ScreenId::ChiSei,    ScreenId::Registro};
    for (std::size_t i = 0; i < kEveryScreen.size(); ++i) {
        const ScreenId id = kEveryScreen[i];
        if (std::find(std::begin(shown), std::end(shown), id) != std::end(shown))
            continue;
        for (Form *f : t.program->loadedForms()) {
            if (f->objectName() != QStringLiteral("frmInizio"))
                t.program->unload(f);
        }
        Form *f = t.program->show(id);
        if (id == ScreenId::StampaSchede) {
            clickOn(button(f, QStringLiteral("Option1(2)")));
            clickOn(button(f, QStringLiteral("Option2(2)")));
            clickOn(f->findChild<QWidget *>(QStringLiteral("CmdSchedaAlunni")));
            clickOn(f->findChild<QWidget *>(QStringLiteral("CmdSchedaDocenti")));
        }
        save(f, QStringLiteral("%1-%2").arg(i + 1).arg(f->objectName()));
    }
    return 0;
}
