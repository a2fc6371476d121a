// A 60-line worksheet printed into a PDF through the Qt printer, both versions, from the
// screen's own print buttons; and the screen's view button, which draws a fresh sheet.
#include "PdfBenchProgram.h"
#include "QtBenchmarkMain.h"

#include "screens/worksheets/FrmStampaSchede.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

struct PdfProgram : PdfBenchProgram
{
    FrmStampaSchede *screen = nullptr;

    // Objective 6 (numbers and signs), level 4 (1 to 99): the longest lines.
    explicit PdfProgram(bool teachers)
    {
        program.setModalWaits(false);
        screen = program.load<FrmStampaSchede>();
        screen->Option1_MouseDown(5);
        screen->Option2_MouseDown(3);
        screen->CmdSchedaAlunni_Click();
        if (teachers)
            screen->CmdSchedaDocenti_Click();
    }
};

void WorksheetPage(benchmark::State &state)
{
    const bool teachers = state.range(0) != 0;
    PdfProgram p(teachers);
    for (auto _ : state) {
        if (teachers)
            p.screen->CmdStampaDocenti_Click();
        else
            p.screen->CmdStampaAlunni_Click();
    }
    if (!p.messages.shown.isEmpty())
        state.SkipWithError("the printer reported a message");
    state.SetLabel(teachers ? "teachers' sheet" : "pupils' sheet");
}
BENCHMARK(WorksheetPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "VISUALIZZA SCHEDA ALUNNI": sixty new lines onto sixty labels.
void PupilsView(benchmark::State &state)
{
    PdfProgram p(false);
    for (auto _ : state)
        p.screen->CmdSchedaAlunni_Click();
}
BENCHMARK(PupilsView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
