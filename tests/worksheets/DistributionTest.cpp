/*
 * Checks on the real random source that worksheet lines use only operands their level admits and
 * still reach the whole of that range. The level tables are restated here by hand, and
 * admissibleTriples enumerates every (numero1, numero2, scarto) they allow. RealSheet then draws
 * thousands of lines through WorksheetBuilder with a MersenneRandom on a frozen FakeClock, and
 * each line is checked for form with sheetLineProblem, its triple against the enumeration and its
 * shown numbers against the level ceiling. A further test checks that the objective's pattern
 * range holds and that multiplication and division split evenly.
 */
#include "WorksheetsTest.h"
#include "platform/MersenneRandom.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

using namespace worksheets;

Q_DECLARE_METATYPE(SheetOp)

namespace {

// The real source on a clock that never moves: every re-seed falls in the same tick.
struct RealSheet
{
    // Declaration order is construction order: random needs clock and builder needs s and random,
    // so moving a member above the one it uses would hand over an unbuilt object.
    Stato s;
    FakeClock clock;
    MersenneRandom random{clock};
    WorksheetBuilder builder{s, random};

    void build(SheetOp op) { buildLine(builder, op); }
};

// The operand tables of the levels, written out once more from their description: the draw
// range of each operand, the range of the sum or product, and that of it plus scarto.
struct LevelTable
{
    int lo, hi; // each operand
    int pairMin, pairMax; // sum or product
    int withMin, withMax; // sum or product plus scarto
};
// Stands for no bound in the tables and seeds the running minimum and maximum; -kAny is the open
// lower end.
constexpr int kAny = std::numeric_limits<int>::max() / 4;
// Row 0 is empty so livello indexes directly. Level 2, for example, draws both operands from
// 10..39 and keeps only pairs summing to 30..60; level 4 has no lower bound on the sum but needs
// sum plus scarto of at least 1.
const LevelTable kAddLevels[5] = {{},
                                  {2, 21, -kAny, 30, -kAny, 30},
                                  {10, 39, 30, 60, 30, 60},
                                  {20, 79, 60, 90, 60, 90},
                                  {20, 109, -kAny, 90, 1, 90}};
// At level 1 the factors run 1..10 and the product may not pass 30.
const LevelTable kMolLevels[5] = {{},
                                  {1, 10, -kAny, 30, -kAny, 30},
                                  {5, 14, 30, 60, -kAny, 60},
                                  {5, 19, 60, 90, -kAny, 90},
                                  {5, 19, -kAny, 90, -kAny, 90}};
// kCeiling bounds every number on a pupil's line and kFloor the sum or product, both indexed by
// livello.
const int kCeiling[5] = {0, 30, 60, 90, 90};
const int kFloor[5] = {0, 0, 30, 60, 0};

// (numero1, numero2, scarto) as one number: 1000 a + 10 b + scarto.
using Triple = int;
// (3, 7, 2) becomes 3072. Decoding as a = t / 1000 and b = t / 10 % 100 works because scarto stays
// below 10 and every admissible b below 100: at addition level 4, a of at least 20 and a sum of at
// most 90 keep b at 70 or less, though hi is 109.
Triple triple(int a, int b, int scarto)
{
    return a * 1000 + b * 10 + scarto;
}

bool isProduct(SheetOp op)
{
    // Multiplication and division read the product table, addition and subtraction the sum table.
    return op == SheetOp::Mul || op == SheetOp::Div;
}

// Every (numero1, numero2, scarto) the level admits.
QSet<Triple> admissibleTriples(SheetOp op, int livello)
{
    const LevelTable &t = isProduct(op) ? kMolLevels[livello] : kAddLevels[livello];
    QSet<Triple> triples;
    for (int a = t.lo; a <= t.hi; ++a) {
        for (int b = t.lo; b <= t.hi; ++b) {
            const int c = isProduct(op) ? a * b : a + b;
            for (int scarto = 1; scarto <= 3; ++scarto) {
                if (c >= t.pairMin && c <= t.pairMax && c + scarto >= t.withMin
                    && c + scarto <= t.withMax)
                    triples.insert(triple(a, b, scarto));
            }
        }
    }
    return triples;
}

} // namespace

void TestWorksheets::operandsStayWithinLevels_data()
{
    QTest::addColumn<SheetOp>("op");
    QTest::addColumn<int>("livello");
    const char *names[] = {"add", "sub", "mul", "div"};
    for (int op = 0; op < 4; ++op) {
        for (int livello = 1; livello <= 4; ++livello)
            QTest::addRow("%s level %d", names[op], livello) << SheetOp(op) << livello;
    }
}

void TestWorksheets::operandsStayWithinLevels()
{
    QFETCH(SheetOp, op);
    QFETCH(int, livello);
    const QSet<Triple> admissible = admissibleTriples(op, livello);
    int lowest = kAny, highest = -kAny;
    for (const Triple t : admissible) {
        const int a = t / 1000, b = t / 10 % 100;
        const int c = isProduct(op) ? a * b : a + b;
        lowest = std::min(lowest, c);
        highest = std::max(highest, c);
    }

    RealSheet f;
    f.s.casoMin = 1;
    f.s.casoMax = 12;
    f.s.livelloScheda = int16_t(livello);
    int seenLowest = kAny, seenHighest = -kAny;
    for (int i = 0; i < 20000; ++i) {
        f.s.rigaCorrente = int16_t(1 + i % 60);
        f.build(op);
        const QString &pupil = f.s.schedaAlunni[size_t(f.s.rigaCorrente)];
        const QString &teacher = f.s.schedaDocenti[size_t(f.s.rigaCorrente)];
        const QString problem = sheetLineProblem(pupil, teacher);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(admissible.contains(triple(f.s.numero1, f.s.numero2, f.s.scarto)),
                 qPrintable(
                     QStringLiteral("%1 %2 %3").arg(f.s.numero1).arg(f.s.numero2).arg(f.s.scarto)));
        const int c = isProduct(op) ? f.s.numero1 * f.s.numero2 : f.s.numero1 + f.s.numero2;
        QVERIFY(c >= kFloor[livello]);
        seenLowest = std::min(seenLowest, c);
        seenHighest = std::max(seenHighest, c);
        for (int shown : numbersShown(pupil))
            QVERIFY2(shown >= 0 && shown <= kCeiling[livello], qPrintable(pupil));
    }
    // The whole range of the level is reached, not only a part of it.
    QCOMPARE(seenLowest, lowest);
    QCOMPARE(seenHighest, highest);
}

void TestWorksheets::smallLevelsReachEveryTriple_data()
{
    QTest::addColumn<SheetOp>("op");
    QTest::addColumn<int>("livello");
    QTest::newRow("mul level 1") << SheetOp::Mul << 1;
    QTest::newRow("mul level 2") << SheetOp::Mul << 2;
    QTest::newRow("add level 1") << SheetOp::Add << 1;
}

void TestWorksheets::smallLevelsReachEveryTriple()
{
    QFETCH(SheetOp, op);
    QFETCH(int, livello);
    const QSet<Triple> admissible = admissibleTriples(op, livello);
    RealSheet f;
    f.s.livelloScheda = int16_t(livello);
    QHash<Triple, int> seen;
    // Forty draws per admissible triple on average leave a missed triple very unlikely if the
    // source spreads its draws evenly.
    const int draws = 40 * int(admissible.size());
    for (int i = 0; i < draws; ++i) {
        // The operand generators are called directly, without building a line around them.
        isProduct(op) ? f.builder.GeneraNumeriMol() : f.builder.GeneraNumeriAdd();
        ++seen[triple(f.s.numero1, f.s.numero2, f.s.scarto)];
    }
    // Set equality checks both ways: no inadmissible triple was drawn and no admissible one was
    // missed.
    QCOMPARE(QSet<Triple>(seen.keyBegin(), seen.keyEnd()), admissible);
}

void TestWorksheets::patternsFollowTheObjective_data()
{
    QTest::addColumn<int>("casoMin");
    QTest::addColumn<int>("casoMax");
    QTest::newRow("1: result") << 1 << 1;
    QTest::newRow("2: a term") << 2 << 3;
    QTest::newRow("3: result or term") << 1 << 3;
    QTest::newRow("4: the number") << 1 << 6;
    QTest::newRow("5: the sign") << 7 << 12;
    QTest::newRow("6: number or sign") << 1 << 12;
}

void TestWorksheets::patternsFollowTheObjective()
{
    QFETCH(int, casoMin);
    QFETCH(int, casoMax);
    RealSheet f;
    f.s.casoMin = int16_t(casoMin);
    f.s.casoMax = int16_t(casoMax);
    f.s.livelloScheda = 4;
    const int lines = 6000;
    int multiplications = 0;
    QSet<int> patterns;
    for (int i = 0; i < lines; ++i) {
        // Reset before each line because GeneraRigaScheda leaves tipoOperazioni at 6.
        f.s.tipoOperazioni = 1;
        f.s.rigaCorrente = int16_t(1 + i % 60);
        f.builder.GeneraRigaScheda();
        QCOMPARE(f.s.tipoOperazioni, 6);
        const QString &pupil = f.s.schedaAlunni[size_t(f.s.rigaCorrente)];
        // A line with x is a multiplication; the other branch expects the division's fixed form.
        if (pupil.contains(u'x')) {
            ++multiplications;
            patterns.insert(f.builder.casoScheda());
            QVERIFY(f.builder.casoScheda() >= casoMin && f.builder.casoScheda() <= casoMax);
            if (casoMin == 1 && casoMax == 1)
                QVERIFY(pupil.endsWith(QStringLiteral("  =   .")));
            // Patterns 1..6 ask for a number and leave no sign; 7..12 ask for a sign.
            QCOMPARE(f.builder.segnoScheda().isEmpty(), f.builder.casoScheda() <= 6);
        } else {
            // The division keeps its single number pattern whatever the objective.
            QVERIFY2(pupil.mid(2, 10) == QStringLiteral("  :   .  ="), qPrintable(pupil));
            QCOMPARE(f.builder.segnoScheda(), QString());
        }
    }
    // Together with the range check above, this means every pattern from casoMin to casoMax turned
    // up.
    QCOMPARE(patterns.size(), casoMax - casoMin + 1);
    // Even odds: 6000 lines fall within 45%..55% but for a chance of about 1e-14.
    QVERIFY2(multiplications > lines * 45 / 100 && multiplications < lines * 55 / 100,
             qPrintable(QString::number(multiplications)));
}
