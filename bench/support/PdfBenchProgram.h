#pragma once

// A program with fake clock, random source, messages and class register (none until a benchmark
// sets one up) whose printer writes every page into one PDF in a temporary folder, for
// benchmarks of printing.

#include "ScreenWiring.h"
#include "support/FakeRegister.h"
#include "support/Fakes.h"
#include "support/SoundRecorder.h"

#include "interfaces/TextFiles.h"
#include "platform/QtPrinter.h"
#include "screens/common/Program.h"
#include "system/FolderFiles.h"

#include <QTemporaryDir>

struct PdfBenchProgram
{
    FakeClock clock;
    ScriptedRandom random;
    MessageRecorder messages;
    SoundRecorder sound;
    FakeRegister classRegister;
    QuestionsRecorder questions;
    QTemporaryDir dir;
    FolderFiles files{dir.path()};
    QtPrinter printer{QtPrinter::PdfFile{dir.filePath(QStringLiteral("page.pdf"))}};
    Program program{
        Services{clock, random, printer, messages, files, sound, classRegister, questions},
        QStringLiteral("operazioni"), makeScreen};
};
