// One 60-line worksheet, and the hand-made sheet file written and read back.
#include "core/Choices.h"
#include "core/Stato.h"
#include "interfaces/Clock.h"
#include "interfaces/RandomSource.h"
#include "platform/MersenneRandom.h"
#include "platform/SystemClock.h"
#include "worksheets/SheetFile.h"
#include "worksheets/WorksheetBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Rows are numbered from 1, so row 60 is the last row the loop builds.
const int kRighe = 60;

// The sixty lines a level press or "VISUALIZZA SCHEDA ALUNNI" builds, with the program's own
// clock and random source, for every objective range and level.
void Sheet60(benchmark::State &state)
{
    // The objective is a 0-based index, and the label adds one to it. The level is 1 to 4 and is
    // stored as it stands in livelloScheda.
    const int objective = int(state.range(0));
    const int livello = int(state.range(1));
    SystemClock clock;
    MersenneRandom random(clock);
    Stato s;
    chooseObjective(s, objective);
    s.livelloScheda = int16_t(livello);
    worksheets::WorksheetBuilder builder(s, random);
    for (auto _ : state) {
        // Each iteration builds all sixty rows, with rigaCorrente telling the builder which row to
        // fill.
        for (int riga = 1; riga <= kRighe; ++riga) {
            s.rigaCorrente = int16_t(riga);
            builder.GeneraRigaScheda();
        }
        // This reads a result of the last row, so the building cannot be optimised away.
        benchmark::DoNotOptimize(s.schedaDocenti[kRighe].size());
    }
    state.SetLabel("objective " + std::to_string(objective + 1) + " level "
                   + std::to_string(livello));
}

// This registers one argument pair for each objective and level: 6 × 4 = 24 runs.
void everyObjectiveAndLevel(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"objective", "level"});
    for (int objective = 0; objective < int(kObjectives.size()); ++objective) {
        for (int livello = 1; livello <= int(kLevels.size()); ++livello)
            b->Args({objective, livello});
    }
}
BENCHMARK(Sheet60)->Apply(everyObjectiveAndLevel)->Unit(benchmark::kMicrosecond);

worksheets::SheetGrid filledGrid()
{
    SystemClock clock;
    MersenneRandom random(clock);
    worksheets::SheetGrid grid;
    for (int exercise = 0; exercise < worksheets::kSheetExercises; ++exercise)
        worksheets::fillExercise(grid, exercise, worksheets::SheetOperation(exercise % 4), random);
    return grid;
}

void SheetFileSave(benchmark::State &state)
{
    const worksheets::SheetGrid grid = filledGrid();
    for (auto _ : state) {
        // Each iteration times the check and the serialization together.
        benchmark::DoNotOptimize(worksheets::unreadableRows(grid));
        benchmark::DoNotOptimize(worksheets::serializeSheet(grid));
    }
}
BENCHMARK(SheetFileSave)->Unit(benchmark::kMicrosecond);

void SheetFileLoad(benchmark::State &state)
{
    // The bytes are made once, before the loop, so the loop times parsing alone.
    const QByteArray bytes = worksheets::serializeSheet(filledGrid());
    for (auto _ : state)
        benchmark::DoNotOptimize(worksheets::parseSheet(bytes));
}
BENCHMARK(SheetFileLoad)->Unit(benchmark::kMicrosecond);

} // namespace
