// A class of 30 pupils with 200 practices each (120,000 exercises), played on the practice's own
// logic with a fixed random source: counting the class's map of mistakes and one pupil's, a
// pupil's review, and reading one practice's 20 log lines back into exercises.

#include "support/Fakes.h"

#include "core/Choices.h"
#include "practice/Practice.h"
#include "register/ExerciseRecord.h"
#include "register/Mistakes.h"
#include "register/ReviewChoice.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 30 × 200 = 6,000 practices. The labels count 20 exercises each, which gives 120,000.
constexpr int kPupils = 30;
constexpr int kPracticesEach = 200;

// A fraction source with next to no cost.
class CheapRandom final : public RandomSource
{
public:
    // Does nothing, so every draw comes from the one sequence seeded with 2026.
    void reseed() override { }
    // The top 53 bits of each 64-bit draw, scaled by 2^-53 into [0, 1).
    double next() override { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_{2026};
};

struct Class
{
    // Held in pupil order, so the first kPracticesEach entries belong to pupil 1.
    QList<PracticeExercises> practices; // every pupil's, pupil after pupil
    QStringList someLines; // one practice's log lines as recorded
};

// Plays every practice: most answers right at once, some wrong once, some helped, a few
// brought to the intervention.
const Class &theClass()
{
    // A function-local static, built on the first call and shared by all four benchmarks. Each
    // benchmark calls theClass() before its timed loop, so the build is never timed.
    static const Class c = [] {
        Class made;
        Stato s;
        FakeClock clock;
        CheapRandom random;
        std::mt19937 pupil(7);
        Practice practice(s, random, clock);
        ExerciseLine line;
        // Keeps the last line the practice emits, for closedExercise to read.
        QObject::connect(&practice, &Practice::exerciseReady,
                         [&line](const ExerciseLine &l) { line = l; });
        // Sends digits as presses. Any other character becomes its index in "=<>": '=' gives 0,
        // '<' gives 1, '>' gives 2.
        const auto type = [&](const QString &answer) {
            for (const QChar key : answer) {
                if (key.isDigit())
                    practice.pressDigit(key.digitValue());
                else
                    practice.pressSign(int(QStringLiteral("=<>").indexOf(key)));
            }
        };
        const QDateTime first(QDate(2026, 1, 7), QTime(9, 0));
        for (int p = 0; p < kPupils; ++p) {
            for (int k = 0; k < kPracticesEach; ++k) {
                PracticeExercises done;
                done.pupilId = p + 1;
                done.started = first.addDays(k);
                // The operation set cycles 1 to 7, the objective moves every 7 practices through 1
                // to 6, and the level moves every 42 through 1 to 4. For k = 50 this gives set 2,
                // objective 2, level 2.
                done.operationSet = 1 + k % 7;
                done.objective = 1 + (k / 7) % 6;
                done.level = 1 + (k / 42) % 4;
                s.tipoOperazioni = int16_t(done.operationSet);
                // Both calls take zero-based indices.
                chooseObjective(s, done.objective - 1);
                chooseLevel(s, done.level - 1);
                practice.begin();
                for (int i = 0; i < Practice::kExercisesPerPractice; ++i) {
                    practice.nextExercise();
                    const QString right = s.rispostaEsatta.trimmed();
                    // The wrong answer always differs from the right one: "<" for "=", and "=" for
                    // any other sign, while a number becomes the right one plus 1.
                    const QString wrong = practice.asksSign()
                        ? (right == u"=" ? QStringLiteral("<") : QStringLiteral("="))
                        : QString::number(right.toInt() + 1);
                    // Rolls 0–79 are answered right at once. Rolls 80–89 give one wrong try with
                    // help refused, 90–95 accept help, and 96–99 give three wrong tries and then
                    // the intervention.
                    const unsigned roll = pupil() % 100;
                    ExerciseEnd end = ExerciseEnd::Right;
                    if (roll >= 80) {
                        type(wrong);
                        practice.verify();
                        if (roll < 90) {
                            practice.refuseHelp();
                        } else if (roll < 96) {
                            practice.acceptHelp();
                            end = ExerciseEnd::Help;
                        } else {
                            for (int n = 0; n < 2; ++n) {
                                practice.refuseHelp();
                                type(wrong);
                                practice.verify();
                            }
                            practice.refuseHelp();
                            practice.confirmIntervention();
                            end = ExerciseEnd::Intervention;
                        }
                    }
                    // Covers rolls below 90, including a refused help that is followed by the
                    // right answer.
                    if (end == ExerciseEnd::Right) {
                        type(right);
                        practice.verify();
                    }
                    done.exercises << *closedExercise(line, s, end, false);
                }
                if (made.someLines.isEmpty()) {
                    for (int i = 1; i <= Practice::kExercisesPerPractice; ++i)
                        made.someLines << s.registro[size_t(i)];
                }
                made.practices << done;
            }
        }
        return made;
    }();
    return c;
}

void ClassMap(benchmark::State &state)
{
    const Class &c = theClass();
    for (auto _ : state)
        benchmark::DoNotOptimize(countClassMistakes(c.practices));
    state.SetLabel("30 pupils x 200 practices, 120,000 exercises");
}

void PupilMap(benchmark::State &state)
{
    // The first 200 entries, which are pupil 1's practices.
    const QList<PracticeExercises> one = theClass().practices.mid(0, kPracticesEach);
    for (auto _ : state)
        benchmark::DoNotOptimize(countMistakes(one));
    state.SetLabel("200 practices, 4,000 exercises");
}

void PupilReview(benchmark::State &state)
{
    const QList<PracticeExercises> one = theClass().practices.mid(0, kPracticesEach);
    const PracticeExercises &last = one.last();
    // The review is set for the day after pupil 1's last practice, with that practice's objective,
    // level and operation set.
    const ReviewToday today{last.started.date().addDays(1), last.objective, last.level,
                            last.operationSet};
    CheapRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(chooseReview(one, today, Practice::kExercisesPerPractice, random));
    state.SetLabel("200 practices");
}

void ReadPracticeLines(benchmark::State &state)
{
    const QStringList &lines = theClass().someLines;
    for (auto _ : state) {
        for (const QString &line : lines)
            benchmark::DoNotOptimize(exerciseFromLogLine(line));
    }
    state.SetLabel("20 log lines");
}

} // namespace

// Times are measured as wall-clock time.
BENCHMARK(ClassMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PupilMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PupilReview)->Unit(benchmark::kMillisecond)->UseRealTime();
// Reported in microseconds, since the loop reads only 20 lines.
BENCHMARK(ReadPracticeLines)->Unit(benchmark::kMicrosecond)->UseRealTime();
