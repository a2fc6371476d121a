// Floor: an empty maximized window.

#include "PaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    PaintProbe probe("floor-empty", clock);
    QWidget window;
    // The window is its own top-level, so its first paint ends the run with nothing drawn in it.
    probe.watch(&window);
    window.showMaximized();
    return QApplication::exec();
}
