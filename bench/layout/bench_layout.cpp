// Relayout of a screen after a resize: every control moved to its proportional place and every
// caption fitted to its box (the time must stay well inside a 60 Hz frame, 16.7 ms), alone and
// with the screen drawn.
#include "QtBenchmarkMain.h"
#include "results/ResultsFixture.h"
#include "support/ScreenFixture.h"

#include "screens/practice/FrmOperativo.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <benchmark/benchmark.h>

namespace {

// Window sizes the pupils' screens are seen at; each iteration takes the next, so no caption
// is ever measured at the size it had.
const QSize kSizes[] = {{800, 600}, {1024, 768}, {1366, 700}, {1280, 1024}, {1920, 1080}};

Form *openScreen(TestProgram &t, int which)
{
    Stato &s = t.stato();
    fillLog(s, 30);
    s.tipoOperazioni = 1;
    s.testoObiettivo = QStringLiteral("CALCOLO CASUALE DEL NUMERO O DEL SEGNO");
    s.objectiveHeading
        = QStringLiteral("Obiettivo n.6:     CALCOLO CASUALE DEL NUMERO O DEL SEGNO");
    s.casoMin = 1;
    s.casoMax = 12;
    s.livello = 2;
    s.numMin = 1;
    s.numMax = 60;
    switch (which) {
    case 0:
        return t.program->showForm<frmInizio>();
    case 1:
        return t.program->showForm<FrmOperativo>();
    default:
        return t.program->showForm<FrmStampaEsercizio>();
    }
}

void relayout(benchmark::State &state, bool draw)
{
    TestProgram t;
    Form *f = openScreen(t, int(state.range(0)));
    f->showNormal();
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        f->client()->resize(kSizes[i++ % std::size(kSizes)]);
        if (draw)
            benchmark::DoNotOptimize(f->grab());
    }
    state.SetLabel(f->objectName().toStdString());
}

void BM_Relayout(benchmark::State &state)
{
    relayout(state, false);
}
void BM_RelayoutAndDraw(benchmark::State &state)
{
    relayout(state, true);
}
BENCHMARK(BM_Relayout)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelayoutAndDraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
