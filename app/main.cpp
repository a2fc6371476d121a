#include "ScreenWiring.h"
#include "interfaces/Clock.h"
#include "interfaces/RandomSource.h"
#include "interfaces/TextFiles.h"
#include "platform/FolderFiles.h"
#include "platform/Fonts.h"
#include "platform/MersenneRandom.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPrinter.h"
#include "platform/QtQuestions.h"
#include "platform/QtSound.h"
#include "platform/SystemClock.h"
#include "platform/WorkingFolder.h"
#include "register/NoClassRegister.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when its forms are all unloaded, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();

    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QApplication::setApplicationName(exe);
    // Docks and Wayland compositors match the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(OPERAZIONI_APP_ID));
    QIcon icon;
    for (const QFileInfo &png : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(png.filePath());
    QApplication::setWindowIcon(icon);
    const QString folder = settleWorkingFolder();

    SystemClock clock;
    MersenneRandom random(clock);
    QtMessageBox messages;
    FolderFiles files(folder);
    // A kill during a save leaves its temporary file behind.
    files.removeStaleTemporaries();
    QtPrinter printer(messages, folder);
    QtSound sound(QtSound::installedModule());
    // No register module yet: the program records nothing and asks for no pupil.
    NoClassRegister classRegister;
    QtQuestions questions;
    Program program(
        Services{clock, random, printer, messages, files, sound, classRegister, questions}, exe,
        makeScreen);
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    program.show(ScreenId::Inizio);
    return QApplication::exec();
}
