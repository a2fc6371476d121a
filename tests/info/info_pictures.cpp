// Shows the examples and the about screen as the pupil opens them and saves each window into
// /tmp: info-esempi.png and info-autore.png. Run it on a real display (Xvfb with a window
// manager) to see the screens maximized at that display's size.

#include "support/ScreenFixture.h"

#include "screens/common/Program.h"

#include <QApplication>
#include <QTest>

namespace {

void save(Program &program, ScreenId id, const QString &name)
{
    Form *f = program.show(id, true);
    if (!QTest::qWaitForWindowExposed(f))
        qWarning("%s not exposed", qPrintable(name));
    QTest::qWait(500); // the window manager maximizes it
    f->grab().save(QStringLiteral("/tmp/info-%1.png").arg(name));
    program.unload(f);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProgram test;
    Program &program = *test.program;
    save(program, ScreenId::Esempi, QStringLiteral("esempi"));
    save(program, ScreenId::Autore, QStringLiteral("autore"));
    return 0;
}
