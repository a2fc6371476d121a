// Shows the worksheet screen with a sheet and saves what the screen shows, to look at it:
//   worksheets_pictures <folder> [teachers]
// writes <folder>/worksheet-pupils.png (or -teachers.png) from the whole screen, window frame
// included. Run it on a real display (Xvfb with a window manager); not a test.

#include "support/ScreenFixture.h"

#include "screens/common/Program.h"
#include "screens/worksheets/FrmStampaSchede.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.value(1, QStringLiteral("/tmp"));
    const bool teachers = args.value(2) == QLatin1String("teachers");
    TestProgram test;
    Program &program = *test.program;
    program.stato().testoObiettivo = QStringLiteral("CALCOLO DEL RISULTATO");

    auto *f = program.showForm<FrmStampaSchede>();
    if (!QTest::qWaitForWindowActive(f))
        qWarning("the worksheet screen did not become active");
    QTest::qWait(500);
    const auto press = [f](const QString &name) { clickOn(controlOf(f, name)); };
    // Objective 6 is on the second page of objectives.
    press(QStringLiteral("lblCambiaObSchede"));
    press(QStringLiteral("Option1(5)"));
    press(QStringLiteral("Option2(3)"));
    press(QStringLiteral("CmdSchedaAlunni"));
    if (teachers)
        press(QStringLiteral("CmdSchedaDocenti"));
    QTest::qWait(500);
    const QString name = teachers ? QStringLiteral("teachers") : QStringLiteral("pupils");
    f->screen()->grabWindow(0).save(folder + QStringLiteral("/worksheet-%1.png").arg(name));
    program.ChiudiTutto();
    return 0;
}
