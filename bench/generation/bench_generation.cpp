// One exercise of every operation and pattern, and one log line.
#include "core/Choices.h"
#include "generation/ExerciseBuilder.h"
#include "generation/LogLine.h"
#include "interfaces/Clock.h"
#include "interfaces/RandomSource.h"
#include "platform/MersenneRandom.h"
#include "platform/SystemClock.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Both tables are indexed by the same benchmark argument, 0 to 3. Index 2 labels the run "mul" and
// sets tipoOperazioni to 4.
const char *const kOperations[] = {"add", "sub", "mul", "div"};
const int16_t kSetOf[] = {1, 2, 4, 5};

// A source with next to no cost, to tell the builders' own time from the re-seeds'.
class CheapRandom final : public RandomSource
{
public:
    // Only moves the state on and reads no clock, so re-seeding costs next to nothing.
    void reseed() override { state_ += 0x9e3779b97f4a7c15ull; }
    // Steps the state, mixes it with two xor-shift-and-multiply rounds, then keeps the top 53 bits
    // and scales them by 2^-53. The result is a fraction in [0, 1): the largest is (2^53−1)·2^-53.
    double next() override
    {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return double((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

private:
    // A fixed start makes every run draw the same sequence.
    uint64_t state_ = 1;
};

// Setting casoMin equal to casoMax pins a single pattern. chooseLevel takes a zero-based index, so
// level 1 passes 0. The builder is made once, outside the loop, so only ProponiEsercizio is timed.
void buildExercises(benchmark::State &state, RandomSource &random)
{
    const int operation = int(state.range(0));
    const int caso = int(state.range(1));
    const int livello = int(state.range(2));
    Stato s;
    s.tipoOperazioni = kSetOf[operation];
    s.casoMin = s.casoMax = int16_t(caso);
    chooseLevel(s, livello - 1);
    s.numOperazioni = 1;
    ExerciseBuilder builder(s, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(builder.ProponiEsercizio());
    // Gives labels such as "mul caso 3 level 1".
    state.SetLabel(std::string(kOperations[operation]) + " caso " + std::to_string(caso) + " level "
                   + std::to_string(livello));
}

// With the program's own random source and clock.
void Exercise(benchmark::State &state)
{
    SystemClock clock;
    MersenneRandom random(clock);
    buildExercises(state, random);
}

void ExerciseCheapRandom(benchmark::State &state)
{
    CheapRandom random;
    buildExercises(state, random);
}

// Makes 4 × 12 = 48 argument sets, each at level 1.
void everyPatternAtLevel1(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"op", "caso", "level"});
    for (int operation = 0; operation < 4; ++operation) {
        for (int caso = 1; caso <= 12; ++caso)
            b->Args({operation, caso, 1});
    }
}

// Makes 4 × 4 = 16 argument sets, each on pattern 1.
void everyLevelOfPattern1(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"op", "caso", "level"});
    for (int operation = 0; operation < 4; ++operation) {
        for (int livello = 1; livello <= 4; ++livello)
            b->Args({operation, 1, livello});
    }
}

// Each function is registered twice under the same name, once with each set of arguments.
BENCHMARK(Exercise)->Apply(everyPatternAtLevel1);
BENCHMARK(Exercise)->Apply(everyLevelOfPattern1);
BENCHMARK(ExerciseCheapRandom)->Apply(everyPatternAtLevel1);
BENCHMARK(ExerciseCheapRandom)->Apply(everyLevelOfPattern1);

// The re-seed every generator and builder starts with.
void Reseed(benchmark::State &state)
{
    SystemClock clock;
    MersenneRandom random(clock);
    // Each iteration also draws one value, so the time includes the first draw after the re-seed.
    for (auto _ : state) {
        random.reseed();
        benchmark::DoNotOptimize(random.next());
    }
}
BENCHMARK(Reseed);

// A finished log line: a wrong try, then the right answer with its time.
void LogLine(benchmark::State &state)
{
    Stato s;
    s.numOperazioni = 1;
    s.numeroEsercitazione = 1;
    s.strNumero1 = QStringLiteral("7");
    s.strNumero2 = QStringLiteral("12");
    s.strNumero3 = QStringLiteral("19");
    s.rispostaEsatta = QStringLiteral("19");
    s.oraInizioEsercizio = 36000.0f;
    const QString exercise = QStringLiteral("  7 +  12 = .     r.");
    for (auto _ : state) {
        // Resetting the line each iteration keeps it from growing as the parts are appended, so
        // every pass builds the same string.
        s.registro[1] = exercise;
        s.rispostaAlunno = QStringLiteral("18");
        AllineaTreColonne(s);
        s.registro[1] += wrongTryPart(s, QStringLiteral("* "));
        s.rispostaAlunno = QStringLiteral("19");
        AllineaTreColonne(s);
        // The end time is 5.3 after oraInizioEsercizio (36000).
        benchmark::DoNotOptimize(CalcolaTempi(s, 36005.3f));
        s.registro[1] += correctClosingPart(s);
        benchmark::DoNotOptimize(s.registro[1].size());
    }
}
BENCHMARK(LogLine);

} // namespace
