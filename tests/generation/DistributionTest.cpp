/*
 * Checks the exercise generators against the real Mersenne source on a clock that never advances,
 * so every result comes from actual draws rather than scripted ones. Each test repeats a generator
 * or ProponiEsercizio thousands of times on one RealFixture and gathers what turns up. Every draw
 * must stay inside its level's bounds, and the extremes seen must reach the range ends.
 * Frequencies are tested against equal chances with chi-square or binomial bounds wide enough that
 * a false failure is negligible.
 */
#include "GenerationTest.h"
#include "platform/MersenneRandom.h"

#include "generation/LogLine.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

// Registers Operazione as a metatype so it can serve as a QTest data column and be read back with
// QFETCH or FETCHED.
Q_DECLARE_METATYPE(Operazione)

namespace {

// The real source on a clock that never moves: every re-seed falls in the same tick.
struct RealFixture
{
    // Members are built in declaration order, so the clock exists before the random source takes
    // it, and the state and source exist before the builder takes them.
    Stato s;
    FakeClock clock;
    MersenneRandom random{clock};
    ExerciseBuilder builder{s, random};
};

struct MinMax
{
    // Min starts at the largest int and max at the smallest, so the first add sets both; if
    // nothing is added they keep these ends.
    int min = std::numeric_limits<int>::max();
    int max = std::numeric_limits<int>::min();
    void add(int v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

} // namespace

// Re-seeds 2000 times without the clock moving, so two seeds taken in the same tick must still
// differ: each triple must differ from the one before, and all 2000 first draws must be distinct.
void TestGeneration::reseedInOneClockTickNeverRepeats()
{
    FakeClock clock;
    MersenneRandom random(clock);
    QSet<quint64> firstDraws;
    std::array<double, 3> previous{};
    for (int i = 0; i < 2000; ++i) {
        random.reseed();
        const std::array<double, 3> draws{random.next(), random.next(), random.next()};
        QVERIFY(draws != previous);
        quint64 bits = 0;
        // Copies the double's eight bytes into an integer so the set compares exact bit patterns,
        // not floating-point values.
        std::memcpy(&bits, &draws[0], sizeof bits);
        firstDraws.insert(bits);
        previous = draws;
    }
    QCOMPARE(firstDraws.size(), 2000);
}

void TestGeneration::additionRanges_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("addendMin");
    QTest::addColumn<int>("addendMax");
    QTest::addColumn<int>("sumMin");
    QTest::addColumn<int>("sumMax");
    // Values reached in practice: the largest addend seen is at least addendReach and the
    // smallest sum seen at most sumReach (rarer ends are left out to keep the test certain).
    QTest::addColumn<int>("addendReach");
    QTest::addColumn<int>("sumReach");

    // At level 1 addends run 1..20, yet sums stop at 30 rather than 40, so the generator rejects
    // pairs as well as bounding each addend.
    QTest::newRow("level 1") << 1 << 1 << 20 << 2 << 30 << 20 << 4;
    QTest::newRow("level 2") << 2 << 20 << 40 << 40 << 60 << 38 << 42;
    QTest::newRow("level 3") << 3 << 20 << 78 << 60 << 98 << 75 << 60;
    QTest::newRow("level 4") << 4 << 20 << 78 << 40 << 98 << 75 << 43;
}

void TestGeneration::additionRanges()
{
    QFETCH(int, addendMin);
    QFETCH(int, addendMax);
    QFETCH(int, sumMin);
    QFETCH(int, sumMax);
    RealFixture f;
    // FETCHED reads livello inline because it is needed only once here, while the columns fetched
    // above are compared several times.
    setLevel(f.s, FETCHED(int, livello));
    MinMax addends, sums;
    for (int i = 0; i < 3000; ++i) {
        f.builder.EstraiAddizione();
        const int a = f.s.numero1, b = f.s.numero2, s = f.s.numero3;
        QCOMPARE(s, a + b);
        QVERIFY2(a >= addendMin && a <= addendMax && b >= addendMin && b <= addendMax,
                 qPrintable(QStringLiteral("%1 + %2").arg(a).arg(b)));
        QVERIFY2(s >= sumMin && s <= sumMax, qPrintable(QString::number(s)));
        QCOMPARE(f.s.strNumero3, QString::number(s));
        addends.add(a);
        addends.add(b);
        sums.add(s);
    }
    // The lowest addend and highest sum must be hit exactly; the other two ends only have to come
    // within addendReach and sumReach.
    QCOMPARE(addends.min, addendMin);
    QVERIFY(addends.max >= FETCHED(int, addendReach));
    QVERIFY(sums.min <= FETCHED(int, sumReach));
    QCOMPARE(sums.max, sumMax);
}

void TestGeneration::subtractionRanges_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("differenceMax");

    QTest::newRow("level 1") << 1 << 29;
    QTest::newRow("level 2") << 2 << 30;
    QTest::newRow("level 3") << 3 << 39;
    QTest::newRow("level 4") << 4 << 98;
}

void TestGeneration::subtractionRanges()
{
    RealFixture f;
    setLevel(f.s, FETCHED(int, livello));
    MinMax minuends, subtrahends, differences;
    for (int i = 0; i < 2000; ++i) {
        f.builder.EstraiSottrazione();
        const int a = f.s.numero1, b = f.s.numero2;
        QVERIFY2(b >= f.s.numMin && a > b && a <= f.s.numMax,
                 qPrintable(QStringLiteral("%1 - %2").arg(a).arg(b)));
        // Besides a > b, the difference has a per-level cap, e.g. 29 at level 1 where the minuend
        // can reach 30 and the subtrahend can be 1.
        QVERIFY(a - b <= FETCHED(int, differenceMax));
        QCOMPARE(f.s.spazioRis, blankBelowTen(a - b));
        minuends.add(a);
        subtrahends.add(b);
        differences.add(a - b);
    }
    QCOMPARE(minuends.max, int(f.s.numMax));
    QCOMPARE(subtrahends.min, int(f.s.numMin));
    // A difference of 1 is the smallest possible because the minuend must be strictly greater than
    // the subtrahend.
    QCOMPARE(differences.min, 1);
}

void TestGeneration::productPairsAreUniform_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("livello");

    // Builds eight rows, one per operation and level, named like "mul level 1".
    for (auto op : {Operazione::Moltiplicazione, Operazione::Divisione}) {
        const char *name = op == Operazione::Moltiplicazione ? "mul" : "div";
        for (int livello = 1; livello <= 4; ++livello)
            QTest::addRow("%s level %d", name, livello) << op << livello;
    }
}

// Every admissible pair turns up (so 2 x 15 at level 1, products 30 and 60 at level 2, 60
// and 99 at level 3), none other does (never a factor 1, never a product out of its level),
// and the counts fit equal chances.
void TestGeneration::productPairsAreUniform()
{
    const bool division = FETCHED(Operazione, operation) == Operazione::Divisione;
    RealFixture f;
    setLevel(f.s, FETCHED(int, livello));
    const int min = f.s.numMin, max = f.s.numMax;

    // Pairs of factors from 2 up whose product lies in the level's range, except that the
    // first and last levels, where factors fit the range, admit any product up to numMax.
    const bool productInRange = min == 30 || min == 60;
    QSet<std::pair<int, int>> admissible;
    // A factor can be at most max / 2 because the other is at least 2: at level 1, max 30 allows
    // up to 15.
    for (int a = 2; a <= max / 2; ++a) {
        for (int b = 2; b <= max / 2; ++b) {
            if (a * b <= max && (!productInRange || a * b >= min))
                admissible.insert({a, b});
        }
    }

    const int perPair = 25;
    // Twenty-five expected draws per pair keeps each expected count large enough for the
    // chi-square test below.
    const int draws = perPair * int(admissible.size());
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < draws; ++i) {
        division ? f.builder.EstraiDivisione() : f.builder.EstraiMoltiplicazione();
        const std::pair<int, int> pair{f.s.numero1, f.s.numero2};
        QVERIFY2(admissible.contains(pair),
                 qPrintable(QStringLiteral("%1 x %2").arg(pair.first).arg(pair.second)));
        QCOMPARE(f.s.spazioRis, blankBelowTen(pair.first * pair.second));
        ++counts[pair];
    }
    // Together with the containment check in the loop, equal sizes mean every admissible pair was
    // drawn at least once.
    QCOMPARE(qsizetype(counts.size()), admissible.size());

    double chiSquare = 0;
    for (const auto &[pair, count] : counts)
        chiSquare += (count - perPair) * (count - perPair) / double(perPair);
    const double freedom = double(admissible.size() - 1);
    // Eight standard deviations above the mean: a false alarm is below one in a hundred million.
    QVERIFY2(
        chiSquare < freedom + 8 * std::sqrt(2 * freedom),
        qPrintable(QStringLiteral("chi-square %1 with %2 degrees").arg(chiSquare).arg(freedom)));
}

void TestGeneration::patternsFollowTheObjective_data()
{
    QTest::addColumn<int>("casoMin");
    QTest::addColumn<int>("casoMax");

    QTest::newRow("objective 1") << 1 << 1;
    QTest::newRow("objective 2") << 2 << 3;
    QTest::newRow("objective 3") << 1 << 3;
    QTest::newRow("objective 4") << 1 << 6;
    QTest::newRow("objective 5") << 7 << 12;
    QTest::newRow("objective 6") << 1 << 12;
}

void TestGeneration::patternsFollowTheObjective()
{
    QFETCH(int, casoMin);
    QFETCH(int, casoMax);
    RealFixture f;
    setLevel(f.s, 1);
    // Set 7 lets ProponiEsercizio choose among all four operations, as in the operation-set rows
    // below.
    f.s.tipoOperazioni = 7;
    f.s.casoMin = int16_t(casoMin);
    f.s.casoMax = int16_t(casoMax);
    f.s.numOperazioni = 1;

    const int n = 1200;
    QHash<int, int> patterns;
    QHash<QString, int> relations;
    for (int i = 0; i < n; ++i) {
        const auto line = f.builder.ProponiEsercizio();
        QVERIFY(line);
        QVERIFY(line->caso >= casoMin && line->caso <= casoMax);
        QVERIFY(line->asksSign() == (line->caso >= 7));
        ++patterns[line->caso];
        if (line->asksSign())
            ++relations[line->rispostaEsatta];
    }
    // Equal chances: each count within six standard deviations of its share.
    auto near = [n](int count, double share) {
        return std::abs(count - n * share) < 6 * std::sqrt(n * share * (1 - share));
    };
    const int patternCount = casoMax - casoMin + 1;
    for (int caso = casoMin; caso <= casoMax; ++caso)
        QVERIFY2(patternCount == 1 ? patterns.value(caso) == n
                                   : near(patterns.value(caso), 1.0 / patternCount),
                 qPrintable(QStringLiteral("pattern %1: %2").arg(caso).arg(patterns.value(caso))));
    // Relations are checked only when the patterns begin at 7, because then every line asks for a
    // sign and n is the true total behind the thirds.
    if (casoMin == 7) {
        for (const char *relation : {"=", "<", ">"})
            QVERIFY2(near(relations.value(QLatin1String(relation)), 1.0 / 3), relation);
    }
}

void TestGeneration::operationSetsDrawEachExercise_data()
{
    QTest::addColumn<int>("tipoOperazioni");
    QTest::addColumn<QList<Operazione>>("operations");

    using L = QList<Operazione>;
    QTest::newRow("3") << 3 << L{Operazione::Addizione, Operazione::Sottrazione};
    QTest::newRow("6") << 6 << L{Operazione::Moltiplicazione, Operazione::Divisione};
    QTest::newRow("7") << 7
                       << L{Operazione::Addizione, Operazione::Sottrazione,
                            Operazione::Moltiplicazione, Operazione::Divisione};
}

void TestGeneration::operationSetsDrawEachExercise()
{
    QFETCH(QList<Operazione>, operations);
    RealFixture f;
    setLevel(f.s, 1);
    f.s.tipoOperazioni = int16_t(FETCHED(int, tipoOperazioni));
    f.s.casoMin = 1;
    f.s.casoMax = 1;
    QSet<Operazione> seen;
    int repeats = 0;
    std::optional<Operazione> previous;
    for (int i = 0; i < 300; ++i) {
        const auto line = f.builder.ProponiEsercizio();
        QVERIFY(line && operations.contains(line->operation));
        seen.insert(line->operation);
        // Previous is empty on the first pass, so the comparison is false and no repeat is
        // counted.
        repeats += previous == line->operation;
        previous = line->operation;
    }
    QCOMPARE(seen.size(), operations.size());
    // Drawn for each exercise, not taken in turn.
    QVERIFY(repeats > 0);
}

// No choice of operation set, objective and level, however odd, hangs; every exercise
// built from a real level is consistent.
void TestGeneration::everyCombinationBuildsConsistentExercises()
{
    struct LevelState
    {
        int livello, numMin, numMax;
    };
    // The real choices, then odd ones a damaged state could hold.
    std::vector<LevelState> levels;
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        levels.push_back({int(i) + 1, kLevels[i].numMin, kLevels[i].numMax});
    // Three states no start screen produces: no level at all, a reversed range, and level 1
    // carrying level 2's range.
    levels.insert(levels.end(), {{0, 0, 0}, {5, 60, 30}, {1, 30, 60}});
    std::vector<std::pair<int, int>> objectives;
    for (const Objective &o : kObjectives)
        objectives.emplace_back(o.casoMin, o.casoMax);
    // An empty objective and a reversed one (12 down to 1) are added to test the builder against
    // patterns it cannot order.
    objectives.insert(objectives.end(), {{0, 0}, {12, 1}});
    RealFixture f;
    int exercises = 0;
    for (int tipo = 0; tipo <= 8; ++tipo) {
        for (const auto &[casoMin, casoMax] : objectives) {
            for (const LevelState &level : levels) {
                f.s.tipoOperazioni = int16_t(tipo);
                f.s.casoMin = int16_t(casoMin);
                f.s.casoMax = int16_t(casoMax);
                f.s.livello = int16_t(level.livello);
                f.s.numMin = int16_t(level.numMin);
                f.s.numMax = int16_t(level.numMax);
                // Of the odd levels, only the one with range 30..60 counts as real; the all-zero
                // and reversed ones are run only to show they end.
                const bool realLevel = level.numMin <= level.numMax && level.numMax > 0;
                for (int i = 0; i < 3; ++i) {
                    // Cycles numOperazioni through 1..99 and then 0, so consecutive exercises
                    // never share a count.
                    f.s.numOperazioni = int16_t(++exercises % 100);
                    const auto line = f.builder.ProponiEsercizio();
                    // Sets 0 and 8 must yield no exercise at all, and each set from 1 to 7 must
                    // yield one, even for odd objectives and levels.
                    QCOMPARE(line.has_value(), tipo >= 1 && tipo <= 7);
                    if (line && line->filled && realLevel) {
                        const QString problem = exerciseProblem(f.s, *line);
                        QVERIFY2(problem.isEmpty(),
                                 qPrintable(QStringLiteral("set %1, patterns %2..%3, level %4: %5")
                                                .arg(tipo)
                                                .arg(casoMin)
                                                .arg(casoMax)
                                                .arg(level.livello)
                                                .arg(problem)));
                    }
                }
            }
        }
    }
}
