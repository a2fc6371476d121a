/*
 * Drives the four generators with ScriptedRandom, queueing exact draws so each row shows which
 * pairs are rejected, which one is kept, and how often the source is re-seeded. The stored
 * numbers, their texts, and the space-or-empty blanks are then compared with the row. Degenerate
 * states run on StuckRandom, which always yields zero, or on the real source, and must end with a
 * bounded number of draws. A separate test checks that pickAdmissible, the exact pick used once
 * attempts run out, reaches precisely the pairs each rule's accepts admits over its span.
 */
#include "GenerationTest.h"
#include "platform/MersenneRandom.h"

#include "generation/LogLine.h"
#include "generation/PairSampler.h"

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

using Draws = QList<int>;
Q_DECLARE_METATYPE(Operazione)

namespace {

// Queues every value with the same k and b, where b is the lowest value and k the number of
// values, as in ScriptedFixture::scriptCaso.
void scriptDraws(ScriptedRandom &random, const Draws &draws, int k, int b)
{
    for (int value : draws)
        random.then(value, k, b);
}

// Maps an Operazione to its generator so tables can run any of the four; an operation not listed
// runs none.
void runGenerator(ExerciseBuilder &builder, Operazione operation)
{
    switch (operation) {
    case Operazione::Addizione:
        builder.EstraiAddizione();
        break;
    case Operazione::Sottrazione:
        builder.EstraiSottrazione();
        break;
    case Operazione::Moltiplicazione:
        builder.EstraiMoltiplicazione();
        break;
    case Operazione::Divisione:
        builder.EstraiDivisione();
        break;
    }
}

} // namespace

void TestGeneration::addition_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("numero1");
    QTest::addColumn<int>("numero2");
    QTest::addColumn<int>("reseeds");

    // Level 1 draws addends from 1..20 (k 20 from base 1); 5 + 12 = 17 fits, so the first pair is
    // kept.
    QTest::newRow("level 1, first pair taken") << 1 << 20 << 1 << Draws{5, 12} << 5 << 12 << 1;
    // 20 + 11 = 31 is over level 1's top sum of 30 and is drawn again; 10 + 20 = 30 is kept.
    QTest::newRow("level 1, sum 31 drawn again")
        << 1 << 20 << 1 << Draws{20, 11, 10, 20} << 10 << 20 << 1;
    QTest::newRow("level 1, smallest addends") << 1 << 20 << 1 << Draws{1, 1} << 1 << 1 << 1;
    // Addends come from 20..49; 41 + 20 = 61 and 49 + 49 = 98 exceed 60, and 20 + 20 = 40 is kept.
    // Level 2 re-seeds once more than it attempts (4 re-seeds for 3 attempts, 2 for 1).
    QTest::newRow("level 2, re-seeded before every attempt")
        << 2 << 30 << 20 << Draws{41, 20, 49, 49, 20, 20} << 20 << 20 << 4;
    QTest::newRow("level 2, sum 60") << 2 << 30 << 20 << Draws{40, 20} << 40 << 20 << 2;
    // From 20..79, 20 + 39 = 59 is below 60 and 49 + 50 = 99 above 98, so 78 + 20 = 98 is kept.
    QTest::newRow("level 3, sums 59 and 99 drawn again")
        << 3 << 60 << 20 << Draws{20, 39, 49, 50, 78, 20} << 78 << 20 << 1;
    QTest::newRow("level 3, sum 60") << 3 << 60 << 20 << Draws{20, 40} << 20 << 40 << 1;
    // From 20..109, both 99 and 129 exceed 98; 20 + 20 = 40 is kept, since this level has no lower
    // sum bound.
    QTest::newRow("level 4, sums 99 and 129 drawn again")
        << 4 << 90 << 20 << Draws{79, 20, 109, 20, 20, 20} << 20 << 20 << 1;
    QTest::newRow("level 4, sum 98") << 4 << 90 << 20 << Draws{20, 78} << 20 << 78 << 1;
}

void TestGeneration::addition()
{
    QFETCH(int, numero1);
    QFETCH(int, numero2);
    ScriptedFixture f;
    setLevel(f.s, FETCHED(int, livello));
    scriptDraws(f.random, FETCHED(Draws, draws), FETCHED(int, k), FETCHED(int, b));

    f.builder.EstraiAddizione();
    // An empty queue shows every scripted draw was used, and a source that is not exhausted shows
    // the generator asked for none beyond them.
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);
    QCOMPARE(f.random.reseeds, FETCHED(int, reseeds));
    QCOMPARE(f.s.numero1, numero1);
    QCOMPARE(f.s.numero2, numero2);
    QCOMPARE(f.s.numero3, numero1 + numero2);
    QCOMPARE(f.s.strNumero1, QString::number(numero1));
    QCOMPARE(f.s.strNumero2, QString::number(numero2));
    QCOMPARE(f.s.strNumero3, QString::number(numero1 + numero2));
}

void TestGeneration::subtraction_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("numero1");
    QTest::addColumn<int>("numero2");
    QTest::addColumn<QString>("spazio1");
    QTest::addColumn<QString>("spazio2");
    QTest::addColumn<QString>("spazioRis");

    // Draws span numMin..numMax; 7 - 7 is rejected because the minuend must be larger. Then 14, 6
    // and 8 give blanks "", " ", " ", so a value under ten gets one space.
    QTest::newRow("equal pair drawn again") << 1 << Draws{7, 7, 14, 6} << 14 << 6 << ""
                                            << " "
                                            << " ";
    // 3 - 9 has the smaller number first and is drawn again; 10 - 1 is kept.
    QTest::newRow("smaller first drawn again") << 1 << Draws{3, 9, 10, 1} << 10 << 1 << ""
                                               << " "
                                               << " ";
    QTest::newRow("difference 10 has no blank") << 1 << Draws{19, 9} << 19 << 9 << ""
                                                << " "
                                                << "";
    QTest::newRow("level 1 ends") << 1 << Draws{30, 1} << 30 << 1 << ""
                                  << " "
                                  << "";
    QTest::newRow("level 2") << 2 << Draws{31, 30} << 31 << 30 << ""
                             << ""
                             << " ";
    // 60 - 99 is rejected for its order; 99 - 60 = 39 gives three blanks, all empty, since each
    // value is ten or more.
    QTest::newRow("level 3") << 3 << Draws{60, 99, 99, 60} << 99 << 60 << ""
                             << ""
                             << "";
    QTest::newRow("level 4 ends") << 4 << Draws{99, 1} << 99 << 1 << ""
                                  << " "
                                  << "";
}

void TestGeneration::subtraction()
{
    ScriptedFixture f;
    setLevel(f.s, FETCHED(int, livello));
    // The span is taken from the level just set rather than from the row, so level 1 queues values
    // in 1..30.
    scriptDraws(f.random, FETCHED(Draws, draws), f.s.numMax - f.s.numMin + 1, f.s.numMin);

    f.builder.EstraiSottrazione();
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);
    QCOMPARE(f.random.reseeds, 1);
    QCOMPARE(f.s.numero1, FETCHED(int, numero1));
    QCOMPARE(f.s.numero2, FETCHED(int, numero2));
    QCOMPARE(f.s.spazio1, FETCHED(QString, spazio1));
    QCOMPARE(f.s.spazio2, FETCHED(QString, spazio2));
    QCOMPARE(f.s.spazioRis, FETCHED(QString, spazioRis));
}

void TestGeneration::factors_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("b");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("numero1");
    QTest::addColumn<int>("numero2");
    QTest::addColumn<QString>("spazio1");
    QTest::addColumn<QString>("spazio2");
    QTest::addColumn<QString>("spazioRis");

    const auto mul = Operazione::Moltiplicazione;
    const auto div = Operazione::Divisione;
    // Factors run 1..30; 2 x 16 = 32 is over 30, and 2 x 15 = 30 is kept, with a blank only before
    // the 2.
    QTest::newRow("mul level 1: 2 x 16 drawn again, 2 x 15 kept")
        << mul << 1 << 30 << 1 << Draws{2, 16, 2, 15} << 2 << 15 << " "
        << ""
        << "";
    // 5 x 1 and 1 x 5 are both drawn again because neither side may be 1; 3 x 3 = 9 takes a blank
    // for both factors and the product.
    QTest::newRow("mul level 1: a factor 1 on either side drawn again")
        << mul << 1 << 30 << 1 << Draws{5, 1, 1, 5, 3, 3} << 3 << 3 << " "
        << " "
        << " ";
    QTest::newRow("div level 1: 2 x 5 = 10 has no result blank")
        << div << 1 << 30 << 1 << Draws{2, 5} << 2 << 5 << " "
        << " "
        << "";
    // Factors run 1..99; 10 x 10 = 100 is over 99 and is drawn again, then 7 x 14 = 98 is kept.
    QTest::newRow("mul level 4: 10 x 10 drawn again")
        << mul << 4 << 99 << 1 << Draws{10, 10, 7, 14} << 7 << 14 << " "
        << ""
        << "";
    QTest::newRow("div level 4: 49 x 2") << div << 4 << 99 << 1 << Draws{49, 2} << 49 << 2 << ""
                                         << " "
                                         << "";
    // Factors run 2..30; 28 is below the level's 30 and 65 above its 60, so only 6 x 10 = 60 is
    // kept.
    QTest::newRow("mul level 2: products 28 and 65 drawn again, 60 kept")
        << mul << 2 << 29 << 2 << Draws{2, 14, 5, 13, 6, 10} << 6 << 10 << " "
        << ""
        << "";
    QTest::newRow("div level 2: product 30, factor 15")
        << div << 2 << 29 << 2 << Draws{2, 15} << 2 << 15 << " "
        << ""
        << "";
    QTest::newRow("div level 2: factor 30") << div << 2 << 29 << 2 << Draws{30, 2} << 30 << 2 << ""
                                            << " "
                                            << "";
    // Factors run 2..49; 56 falls short of 60 and 100 passes 99, so 9 x 11 = 99 is kept.
    QTest::newRow("mul level 3: products 56 and 100 drawn again, 99 kept")
        << mul << 3 << 48 << 2 << Draws{7, 8, 10, 10, 9, 11} << 9 << 11 << " "
        << ""
        << "";
    QTest::newRow("div level 3: factor 49") << div << 3 << 48 << 2 << Draws{2, 49} << 2 << 49 << " "
                                            << ""
                                            << "";
}

void TestGeneration::factors()
{
    QFETCH(Operazione, operation);
    ScriptedFixture f;
    setLevel(f.s, FETCHED(int, livello));
    scriptDraws(f.random, FETCHED(Draws, draws), FETCHED(int, k), FETCHED(int, b));

    runGenerator(f.builder, operation);
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);
    // Multiplication and division re-seed exactly once per call, however many attempts are needed.
    QCOMPARE(f.random.reseeds, 1);
    QCOMPARE(f.s.numero1, FETCHED(int, numero1));
    QCOMPARE(f.s.numero2, FETCHED(int, numero2));
    QCOMPARE(f.s.spazio1, FETCHED(QString, spazio1));
    QCOMPARE(f.s.spazio2, FETCHED(QString, spazio2));
    QCOMPARE(f.s.spazioRis, FETCHED(QString, spazioRis));
}

void TestGeneration::generatorsLeaveOtherGlobals()
{
    ScriptedFixture f;
    setLevel(f.s, 1);
    // Sets the blanks to a marker so the test can show that addition does not write them.
    f.s.spazio1 = f.s.spazio2 = f.s.spazioRis = u"old"_s;
    f.random.then(5, 20, 1).then(12, 20, 1);
    f.builder.EstraiAddizione();
    QCOMPARE(f.s.spazio1, u"old"_s);
    QCOMPARE(f.s.spazio2, u"old"_s);
    QCOMPARE(f.s.spazioRis, u"old"_s);

    // Texts of the last addition outlive the other operations.
    for (auto operation :
         {Operazione::Sottrazione, Operazione::Moltiplicazione, Operazione::Divisione}) {
        // 3 and 2 pass every operation at level 1, since 3 - 2 is positive and 3 x 2 = 6 has no
        // factor 1.
        f.random.then(3, 30, 1).then(2, 30, 1);
        runGenerator(f.builder, operation);
        QCOMPARE(f.s.numero1, int16_t(3));
        // numero3 and the three texts keep the addition's 5 + 12 = 17, so these generators write
        // neither.
        QCOMPARE(f.s.numero3, int16_t(17));
        QCOMPARE(f.s.strNumero1, u"5"_s);
        QCOMPARE(f.s.strNumero2, u"12"_s);
        QCOMPARE(f.s.strNumero3, u"17"_s);
    }
}

void TestGeneration::degenerateStatesEnd_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("numMin");
    QTest::addColumn<int>("numMax");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("numero1");
    QTest::addColumn<int>("numero2");
    QTest::addColumn<bool>("realSource");

    // Unless the real source is named, the source is stuck at 0: pairs found are then the first
    // admissible ones. Where nothing can be drawn the numbers keep 7 and 3.
    const auto add = Operazione::Addizione;
    const auto sub = Operazione::Sottrazione;
    const auto mul = Operazione::Moltiplicazione;
    const auto div = Operazione::Divisione;
    // Levels 0 and 5 have no addition, so nothing is drawn and the numbers keep 7 and 3.
    QTest::newRow("addition, livello 0") << add << 0 << 1 << 30 << false << 7 << 3 << false;
    QTest::newRow("addition, livello 5") << add << 5 << 1 << 30 << false << 7 << 3 << false;
    QTest::newRow("addition level 3, stuck source")
        << add << 3 << 60 << 99 << true << 20 << 40 << false;
    QTest::newRow("subtraction, one number") << sub << 1 << 5 << 5 << false << 7 << 3 << false;
    QTest::newRow("subtraction, reversed range")
        << sub << 1 << 60 << 30 << false << 7 << 3 << false;
    QTest::newRow("subtraction, no level yet") << sub << 0 << 0 << 0 << false << 7 << 3 << false;
    QTest::newRow("subtraction level 1, stuck source")
        << sub << 1 << 1 << 30 << true << 2 << 1 << false;
    QTest::newRow("multiplication, reversed range")
        << mul << 2 << 60 << 30 << false << 7 << 3 << false;
    QTest::newRow("multiplication, one number") << mul << 1 << 5 << 5 << false << 7 << 3 << false;
    QTest::newRow("multiplication, range 1..3") << mul << 1 << 1 << 3 << false << 7 << 3 << false;
    QTest::newRow("division, range 1..1") << div << 1 << 1 << 1 << false << 7 << 3 << false;
    // Only 181 x 181 = 32761 fits under 32767, since 182 x 182 = 33124; the real source must find
    // that single pair.
    QTest::newRow("multiplication, one pair in a wide range")
        << mul << 4 << 181 << 32767 << true << 181 << 181 << true;
    QTest::newRow("division, one number, real source")
        << div << 4 << 5 << 5 << false << 7 << 3 << true;
    QTest::newRow("division level 1, stuck source")
        << div << 1 << 1 << 30 << true << 2 << 2 << false;
    QTest::newRow("division level 2, stuck source")
        << div << 2 << 30 << 60 << true << 2 << 15 << false;
    QTest::newRow("multiplication level 3, stuck source")
        << mul << 3 << 60 << 99 << true << 2 << 30 << false;
    // A range of 30..60 with livello 1 gives the first admissible pair 2 x 15, so the product
    // bound comes from the range, not from livello.
    QTest::newRow("multiplication range 30..60, livello 1 from a worksheet visit")
        << mul << 1 << 30 << 60 << true << 2 << 15 << false;
}

void TestGeneration::degenerateStatesEnd()
{
    QFETCH(bool, drawn);
    Stato s;
    StuckRandom stuck;
    FakeClock clock;
    MersenneRandom real(clock);
    ExerciseBuilder onStuckSource(s, stuck);
    ExerciseBuilder onRealSource(s, real);
    s.livello = int16_t(FETCHED(int, livello));
    s.numMin = int16_t(FETCHED(int, numMin));
    s.numMax = int16_t(FETCHED(int, numMax));
    // Fills the numbers with 7, 3 and 10 beforehand so rows that draw nothing can show they are
    // left unchanged.
    s.numero1 = 7;
    s.numero2 = 3;
    s.numero3 = 10;

    runGenerator(FETCHED(bool, realSource) ? onRealSource : onStuckSource,
                 FETCHED(Operazione, operation));
    // The draw count stays within two per attempt plus one more, so a state with no admissible
    // pair ends rather than loops.
    QVERIFY(stuck.draws <= 2 * generation::kMaxAttempts + 1);
    QCOMPARE(s.numero1, FETCHED(int, numero1));
    QCOMPARE(s.numero2, FETCHED(int, numero2));
    if (!drawn) {
        // Texts and blanks follow the numbers as they stand.
        if (FETCHED(Operazione, operation) == Operazione::Addizione)
            QCOMPARE(s.strNumero3, u"10"_s);
        else
            QCOMPARE(s.spazio1, u" "_s);
    }
}

// The exact pick used when the attempts run out must know the same pairs as the test of
// each attempt, or it would skew the draw.
void TestGeneration::fallbackSpansMatchAcceptance()
{
    using namespace generation;
    // Checks a rule by brute force: every pair in base..base + k - 1 that accepts allows is
    // collected, then compared with what pickAdmissible returns.
    auto check = [](const auto &rule, const QString &name) {
        const int lo = rule.base();
        const int hi = rule.base() + rule.k() - 1;
        QSet<std::pair<int, int>> admissible;
        for (int a = lo; a <= hi; ++a) {
            for (int b = lo; b <= hi; ++b) {
                if (rule.accepts(a, b))
                    admissible.insert({a, b});
            }
        }
        // Each fraction picks its own pair, and together they reach every admissible pair.
        QSet<std::pair<int, int>> picked;
        const auto total = admissible.size();
        for (qsizetype i = 0; i < total; ++i) {
            ScriptedRandom random;
            // Index i uses the midpoint of the i-th of total equal slices of [0, 1); with total 4
            // the fractions are 0.125, 0.375, 0.625 and 0.875.
            random.fractions.push_back((double(i) + 0.5) / double(total));
            const auto pair = pickAdmissible(random, rule);
            if (!pair)
                return QStringLiteral("%1: no pair for index %2").arg(name).arg(i);
            picked.insert({pair->first, pair->second});
        }
        if (picked != admissible)
            return QStringLiteral("%1: %2 pairs picked of %3")
                .arg(name)
                .arg(picked.size())
                .arg(total);
        ScriptedRandom random;
        // With no admissible pair, a pick must find nothing rather than invent a pair.
        if (total == 0 && pickAdmissible(random, rule))
            return QStringLiteral("%1: a pair picked where none exists").arg(name);
        return QString();
    };

    // The ends include negatives, zero, one and reversed pairs, so the 196 ranges cover empty,
    // single and wide spans.
    const QList<int> ends = {-7, -2, -1, 0, 1, 2, 3, 4, 5, 9, 12, 30, 60, 99};
    for (int min : ends) {
        for (int max : ends) {
            const QString range = QStringLiteral("%1..%2").arg(min).arg(max);
            const ProductAtMostMaxRule product{min, max};
            QCOMPARE(check(product, u"product at most max "_s + range), QString());
            QCOMPARE(check(ProductInRangeRule{min, max}, u"product in range "_s + range),
                     QString());
            QCOMPARE(check(DifferenceRule{min, max}, u"difference "_s + range), QString());
            bool any = false;
            for (int a = min; a <= max; ++a) {
                for (int b = min; b <= max; ++b)
                    any = any || product.accepts(a, b);
            }
            // admitsAnyPair must agree with a brute-force scan over min..max itself, independent
            // of the rule's own base and span.
            QVERIFY2(product.admitsAnyPair() == any, qPrintable(range));
        }
    }
    // The first two values are the k and base of the matching addition_data rows; -1000 stands for
    // a lower sum bound that is never reached.
    QCOMPARE(check(SumRule{20, 1, -1000, 30}, u"addition level 1"_s), QString());
    QCOMPARE(check(SumRule{30, 20, 30, 60, true}, u"addition level 2"_s), QString());
    QCOMPARE(check(SumRule{60, 20, 60, 98}, u"addition level 3"_s), QString());
    QCOMPARE(check(SumRule{90, 20, -1000, 98}, u"addition level 4"_s), QString());
}
