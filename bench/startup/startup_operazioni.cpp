// The real start screen, built by the real program object with the real services.

#include "PaintProbe.h"
#include "ScreenWiring.h"

#include "interfaces/Clock.h"
#include "interfaces/RandomSource.h"
#include "interfaces/TextFiles.h"
#include "platform/MersenneRandom.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPrinter.h"
#include "platform/QtSound.h"
#include "platform/SystemClock.h"
#include "screens/common/Program.h"
#include "screens/start/frmInizio.h"
#include "system/FolderFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    // Closing a window does not end the event loop; the loop runs until the probe calls exit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's files and the printer's output go to a throwaway folder, which is removed when
    // main returns.
    QTemporaryDir dir;
    SystemClock systemClock;
    MersenneRandom random(systemClock);
    QtMessageBox messages;
    FolderFiles files(dir.path());
    QtPrinter printer(messages, dir.path());
    QtSound sound(QtSound::installedModule());
    Program program(Services{systemClock, random, printer, messages, files, sound},
                    QStringLiteral("operazioni"), makeScreen);
    PaintProbe probe("operazioni", clock);
    auto *form = program.load<frmInizio>();
    // The probe is watching before show is called, so the first paint cannot come before the
    // filter is installed.
    probe.watch(form->client());
    program.show(ScreenId::Inizio);
    return QApplication::exec();
}
