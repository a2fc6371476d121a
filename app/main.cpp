#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPrinter.h"
#include "platform/RandomSource.h"
#include "platform/TextFiles.h"
#include "screens/common/Program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when its forms are all unloaded, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();

    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QApplication::setApplicationName(exe);
    const QString folder = QDir::currentPath();

    SystemClock clock;
    MersenneRandom random(clock);
    QtMessageBox messages;
    FolderFiles files(folder);
    QtPrinter printer(messages, folder);
    Program program(Services{clock, random, printer, messages, files}, exe);
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    program.show(ScreenId::Inizio);
    return QApplication::exec();
}
