// Renders the verification-sheet intro, its backdrop and the sheet editor into /tmp, to look at
// them: sheet-intro.png, sheet-backdrop.png, sheet-editor.png. Run it under a window system (a
// window manager maximizes the windows) or offscreen.

#include "support/ScreenFixture.h"

#include "screens/common/Program.h"
#include "screens/worksheets/FrmInizioSchedario.h"
#include "screens/worksheets/frmMaschera.h"
#include "screens/worksheets/frmSfondo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void save(QWidget *window, const QString &name)
{
    // The window is raised, activated and given 300 ms after exposure before grabbing it, so the
    // picture shows it painted at its final size.
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s not exposed", qPrintable(name));
    QTest::qWait(300);
    window->grab().save(QStringLiteral("/tmp/sheet-%1.png").arg(name));
    qInfo("%s: window %dx%d", qPrintable(name), window->width(), window->height());
}

void click(QWidget *form, const QString &name)
{
    clickOn(controlOf(form, name));
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is used only when no platform has been chosen, so running under a window system
    // still works.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProgram test;
    Program &program = *test.program;

    auto *backdrop = program.showForm<frmSfondo>();
    save(backdrop, QStringLiteral("backdrop"));
    auto *intro = program.loaded<FrmInizioSchedario>();
    click(intro, QStringLiteral("Command2(1)"));
    click(intro, QStringLiteral("Command3(5)"));
    save(intro, QStringLiteral("intro"));

    auto *editor = program.showForm<frmMaschera>();
    // Command1 to Command4, at exercise indices 0 to 3, fill exercises 1 to 4 with +, -, x and :
    // rows.
    click(editor, QStringLiteral("Command1(0)"));
    click(editor, QStringLiteral("Command2(1)"));
    click(editor, QStringLiteral("Command3(2)"));
    click(editor, QStringLiteral("Command4(3)"));
    const QStringList typed{QStringLiteral("12"), QStringLiteral("+"), QStringLiteral("5"),
                            QStringLiteral("="), QStringLiteral("17")};
    for (int field = 1; field <= 5; ++field)
        QTest::keyClicks(controlOf<QLineEdit>(editor, QStringLiteral("Text%1(0)").arg(20 + field)),
                         typed[field - 1]);
    save(editor, QStringLiteral("editor"));
    // The program returns right after the last picture, without entering the event loop.
    return 0;
}
