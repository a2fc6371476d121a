#include "ScreenWiring.h"
#include "interfaces/Clock.h"
#include "interfaces/RandomSource.h"
#include "interfaces/TextFiles.h"
#include "platform/Fonts.h"
#include "platform/MersenneRandom.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPrinter.h"
#include "platform/QtQuestions.h"
#include "platform/QtSound.h"
#include "platform/QtVoice.h"
#include "platform/SystemClock.h"
#include "platform/WorkingFolder.h"
#include "register/RegisterMessages.h"
#include "system/FolderFiles.h"
#include "system/PasswordReset.h"
#include "system/RegisterClient.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>

#include <cstring>

int main(int argc, char *argv[])
{
    // Run in the class folder by the teacher who forgot the register's password: no window.
    if (argc == 2 && std::strcmp(argv[1], "--reimposta-password") == 0) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QTextStream in(stdin);
        QTextStream out(stdout);
        return resetPasswordFromTerminal(settleWorkingFolder(), RegisterClient::installedModule(),
                                         in, out);
    }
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
    // Without "registro.db" or "registro.conf" in the folder it opens nothing and records nothing.
    RegisterClient classRegister(folder);
    QtQuestions questions;
    // Loads nothing until reading aloud is first switched on.
    QtVoice voice(QtVoice::installedModule());
    Program program(
        Services{clock, random, printer, messages, files, sound, classRegister, questions, voice},
        exe, makeScreen);
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    program.show(ScreenId::Inizio);
    const int code = QApplication::exec();
    // A practice that neither the register nor a pending file could take is lost with the
    // program: the teacher is told so.
    if (const int unsent = classRegister.unsentAtClose(); unsent > 0)
        messages.show(unsentAtCloseMessage(unsent));
    return code;
}
