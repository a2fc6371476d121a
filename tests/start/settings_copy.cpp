// One copy of the program's start screen, run as a process of its own so that a test can run
// two at once on one settings file. It works in the folder given as its argument and takes
// commands on its input, one a line: "cambia" ("Cambia gli obiettivi") and "esci" ("Esci").
// It answers "pronto" once the screen is loaded and "fatto" after each command.

#include "support/Fakes.h"
#include "support/PrinterRecorder.h"
#include "support/SoundRecorder.h"

#include "screens/common/Program.h"
#include "screens/start/frmInizio.h"
#include "system/FolderFiles.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    FakeClock clock;
    ScriptedRandom random;
    PrinterRecorder printer;
    MessageRecorder messages;
    SoundRecorder sound;
    FolderFiles files(QString::fromLocal8Bit(argv[1]));
    Program program(Services{clock, random, printer, messages, files, sound},
                    QStringLiteral("operazioni"),
                    [](ScreenId id, Program &p) -> std::unique_ptr<Form> {
                        if (id == ScreenId::Inizio)
                            return std::make_unique<frmInizio>(p);
                        return nullptr;
                    });
    QObject::connect(&program, &Program::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    auto *start = static_cast<frmInizio *>(program.show(ScreenId::Inizio));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string command;
        if (!std::getline(std::cin, command)) {
            input.setEnabled(false);
            return;
        }
        if (command == "cambia")
            start->lblCambiaOb_Click();
        else if (command == "esci")
            start->Option3_MouseDown(1);
        std::printf("fatto\n");
        std::fflush(stdout);
    });
    std::printf("pronto\n");
    std::fflush(stdout);
    return QApplication::exec();
}
