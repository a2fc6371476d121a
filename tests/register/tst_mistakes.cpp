// The map of mistakes: facts, carrying and borrowing, confused signs, the counts of a pupil and
// of a class, and the words a reader gets.

#include "register/Mistakes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An exercise of `op`, pattern `caso`, from the drawn numbers a and b, with its right answer;
// answered right at once, or first wrong and then right.
ExerciseRecord exercise(Operazione op, int caso, int a, int b, const QString &right, bool missed)
{
    // The record is filled field by field from the arguments; callers below change pattern,
    // answers or end afterwards where a case needs it.
    ExerciseRecord e;
    e.operation = op;
    e.pattern = caso;
    e.numero1 = a;
    e.numero2 = b;
    e.rightAnswer = right;
    // A missed exercise gets "0" as its first, wrong answer and the right one after it, so its
    // answers list has two entries against one for an exercise right at once: mul(7, 8, true)
    // counts as missed, mul(8, 7) does not.
    e.answers = missed ? QStringList{u"0"_s, right} : QStringList{right};
    // The end is Right either way, so in these tests a miss shows only in the answers, not in how
    // the exercise ended.
    e.end = ExerciseEnd::Right;
    return e;
}

// Pattern 1 with the factors as given and their product as the answer: mul(7, 8) stores 7 and 8
// with "56".
ExerciseRecord mul(int a, int b, bool missed = false)
{
    return exercise(Operazione::Moltiplicazione, 1, a, b, QString::number(a * b), missed);
}

// p : b = a
ExerciseRecord div(int p, int b, bool missed = false)
{
    // The first number stored is the quotient, not the dividend: div(56, 7) stores 8 and 7 with
    // "8", the numbers productFacts_data uses for its "56 : 7" row. Integer division keeps this
    // exact only when p is a multiple of b, as in every call here.
    return exercise(Operazione::Divisione, 1, p / b, b, QString::number(p / b), missed);
}

ExerciseRecord add(int a, int b, bool missed = false)
{
    // add(8, 5) stores 8 and 5 with "13".
    return exercise(Operazione::Addizione, 1, a, b, QString::number(a + b), missed);
}

ExerciseRecord sub(int a, int b, bool missed = false)
{
    // sub(15, 8) stores 15 and 8 with "7"; every call here keeps a at least b.
    return exercise(Operazione::Sottrazione, 1, a, b, QString::number(a - b), missed);
}

// A sign exercise whose right sign is `right`, answered with `answers` in order.
ExerciseRecord sign(const QString &right, const QStringList &answers)
{
    // Every sign exercise shares operation, pattern and numbers; only the right sign and the
    // answers differ, so the sign counts below rest on those two alone.
    ExerciseRecord e;
    e.operation = Operazione::Moltiplicazione;
    e.pattern = 7;
    e.numero1 = 7;
    e.numero2 = 8;
    e.rightAnswer = right;
    e.answers = answers;
    // The last answer decides the end: right "<" with {">", "<"} ends Right, right ">" with {"<",
    // "=", "<"} ends Help.
    e.end = answers.last() == right ? ExerciseEnd::Right : ExerciseEnd::Help;
    return e;
}

PracticeExercises practice(qint64 pupil, int level, QList<ExerciseRecord> exercises)
{
    // Objective and operation set are fixed; pupil, level and exercises are what the tests vary,
    // and the level picks the row of the addition and subtraction counts.
    PracticeExercises p;
    p.pupilId = pupil;
    p.level = level;
    p.objective = 1;
    p.operationSet = 6;
    p.exercises = std::move(exercises);
    return p;
}

// Column by column, as a pupil does it on paper: the digits from the right, with the carry or
// the borrow taken to the next column.
bool carriesOnPaper(int x, int y)
{
    int carry = 0;
    bool any = false;
    // Digits are taken from the right by % 10 and dropped by / 10; the loop stops when both
    // numbers run out, so 0 + 0 runs no column and gives false.
    for (; x > 0 || y > 0; x /= 10, y /= 10) {
        // A column carries when its digits and the incoming carry reach 10: 99 + 1 gives 9 + 1 =
        // 10 in the units, then 9 + 0 + 1 = 10 in the tens; 5 + 5 carries on exactly ten.
        carry = (x % 10 + y % 10 + carry) >= 10 ? 1 : 0;
        // Set inside the column that carries, so a carry out of the top column still counts though
        // no column takes it.
        any = any || carry;
    }
    return any;
}

bool borrowsOnPaper(int x, int y)
{
    // Meaningful only for x at least y, which is why the exhaustive check compares borrows only
    // there.
    int borrow = 0;
    bool any = false;
    for (; x > 0 || y > 0; x /= 10, y /= 10) {
        // A column borrows when its top digit, less the borrow owed to the column before, is below
        // the bottom digit: 100 - 1 borrows in the units (0 < 1) and in the tens (0 - 1 < 0), not
        // in the hundreds (1 - 1 = 0).
        borrow = (x % 10 - borrow < y % 10) ? 1 : 0;
        any = any || borrow;
    }
    return any;
}

Fact product(int first, int second)
{
    // The factors stay in the order given; the expected facts below always put the smaller first,
    // as productFact returns them.
    return Fact{Fact::Kind::Product, first, second};
}

} // namespace

// Tests of the mistake functions: which fact an exercise asks about, whether it carries or
// borrows, how practices add up into a pupil's and a class's map, and the Italian texts made from
// them.
class TestMistakes : public QObject
{
    Q_OBJECT

private slots:
    // 7 x 8, 8 x 7, 56 : 7 and 56 : 8 are one fact, whatever the pattern; a factor above 10 is
    // outside the table.
    void productFacts_data()
    {
        // From the exercise as stored (operation, pattern, the two numbers) to the fact expected:
        // its factors smaller first, whether it lies in the table, and its text.
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("inTable");
        QTest::addColumn<QString>("text");
        // The enum goes into int columns; productFacts turns it back with Operazione(operation).
        const int m = int(Operazione::Moltiplicazione), d = int(Operazione::Divisione);
        QTest::newRow("7 x 8") << m << 1 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("8 x 7") << m << 1 << 8 << 7 << 7 << 8 << true << u"7 per 8"_s;
        // Division rows store the quotient first, as div() does: 56 : 7 keeps 8 and 7.
        QTest::newRow("56 : 7") << d << 1 << 8 << 7 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("56 : 8") << d << 1 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("? x 7 = 56") << m << 2 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("? : 7 = 8") << d << 2 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("56 = 8 x ?") << m << 5 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("7 = 56 : ?") << d << 6 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        QTest::newRow("56 : 7 ? 8") << d << 7 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        // The same stored 7 and 8 yield 6 x 8 here: with pattern 9 the fact depends on the
        // pattern, not only on the two numbers.
        QTest::newRow("6 x 8 ? 56") << m << 9 << 7 << 8 << 6 << 8 << true << u"6 per 8"_s;
        QTest::newRow("57 ? 8 x 7") << m << 11 << 7 << 8 << 7 << 8 << true << u"7 per 8"_s;
        // A factor of exactly 10 is still inside the table; only one above 10 moves a fact out.
        QTest::newRow("10 x 10") << m << 1 << 10 << 10 << 10 << 10 << true << u"10 per 10"_s;
        // Outside the table the fields still hold the smaller factor first, but the text names the
        // larger first: 15 per 2.
        QTest::newRow("15 x 2") << m << 1 << 15 << 2 << 2 << 15 << false << u"15 per 2"_s;
        QTest::newRow("2 x 15") << m << 3 << 2 << 15 << 2 << 15 << false << u"15 per 2"_s;
        QTest::newRow("22 : 11") << d << 1 << 2 << 11 << 2 << 11 << false << u"11 per 2"_s;
        QTest::newRow("9 x 11") << m << 1 << 9 << 11 << 9 << 11 << false << u"11 per 9"_s;
    }
    void productFacts()
    {
        QFETCH(int, operation);
        QFETCH(int, caso);
        QFETCH(int, a);
        QFETCH(int, b);
        // Built bare, with no right answer or answers, so the fact must come from operation,
        // pattern and the two numbers alone.
        ExerciseRecord e;
        e.operation = Operazione(operation);
        e.pattern = caso;
        e.numero1 = a;
        e.numero2 = b;
        const std::optional<Fact> fact = productFact(e);
        QVERIFY(fact);
        QCOMPARE(fact->kind, Fact::Kind::Product);
        QTEST(fact->first, "first");
        QTEST(fact->second, "second");
        QTEST(fact->inTable(), "inTable");
        QTEST(factText(*fact), "text");
    }

    void additionsAndSubtractionsAreNoProductFacts()
    {
        // productFact finds nothing for additions and subtractions, while factOf still names them:
        // a sum puts its addends smaller first, 8 + 7 giving 7 and 8, but a difference keeps its
        // order, 15 then 8.
        QVERIFY(!productFact(add(7, 8)));
        QVERIFY(!productFact(sub(15, 8)));
        QCOMPARE(factOf(add(8, 7)), (Fact{Fact::Kind::Sum, 7, 8}));
        QCOMPARE(factOf(sub(15, 8)), (Fact{Fact::Kind::Difference, 15, 8}));
        // The texts follow the same order: add(12, 7) reads "7 più 12".
        QCOMPARE(factText(factOf(add(12, 7))), u"7 più 12"_s);
        QCOMPARE(factText(factOf(sub(19, 7))), u"19 meno 7"_s);
    }

    void carryAndBorrow_data()
    {
        QTest::addColumn<bool>("addition");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("expected");
        // Rows cover no carry, a carry in the units, in the tens, in both, one on exactly ten, and
        // the empty 0 + 0; the subtraction rows do the same for borrowing.
        QTest::newRow("7 + 12, no carry") << true << 7 << 12 << false;
        QTest::newRow("8 + 5, units") << true << 8 << 5 << true;
        QTest::newRow("27 + 15, units") << true << 27 << 15 << true;
        QTest::newRow("45 + 54, none") << true << 45 << 54 << false;
        QTest::newRow("50 + 60, tens") << true << 50 << 60 << true;
        QTest::newRow("10 + 90, tens") << true << 10 << 90 << true;
        QTest::newRow("99 + 1, twice") << true << 99 << 1 << true;
        QTest::newRow("5 + 5, exactly ten") << true << 5 << 5 << true;
        QTest::newRow("0 + 0") << true << 0 << 0 << false;
        QTest::newRow("19 - 7, no borrow") << false << 19 << 7 << false;
        QTest::newRow("14 - 6, units") << false << 14 << 6 << true;
        QTest::newRow("60 - 31, units") << false << 60 << 31 << true;
        QTest::newRow("99 - 60, none") << false << 99 << 60 << false;
        QTest::newRow("110 - 20, tens") << false << 110 << 20 << true;
        QTest::newRow("100 - 1, twice") << false << 100 << 1 << true;
        QTest::newRow("5 - 5") << false << 5 << 5 << false;
    }
    void carryAndBorrow()
    {
        QFETCH(bool, addition);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, expected);
        // Each row is checked against the library's rule and against the column helpers, so the
        // helpers are held to the same cases.
        QCOMPARE(addition ? carries(x, y) : borrows(x, y), expected);
        QCOMPARE(addition ? carriesOnPaper(x, y) : borrowsOnPaper(x, y), expected);
    }

    // The rule against the digits worked one column at a time, for every pair up to 300.
    void carryRuleAgreesWithColumnsOnPaper()
    {
        // 301 by 301 pairs; QFAIL returns from the test, so the first disagreement ends both loops
        // and names its numbers.
        for (int x = 0; x <= 300; ++x) {
            for (int y = 0; y <= 300; ++y) {
                if (carries(x, y) != carriesOnPaper(x, y))
                    QFAIL(qPrintable(u"carry of %1 + %2"_s.arg(x).arg(y)));
                // Only where x is at least y, since a negative difference has no column working on
                // paper.
                if (x >= y && borrows(x, y) != borrowsOnPaper(x, y))
                    QFAIL(qPrintable(u"borrow of %1 - %2"_s.arg(x).arg(y)));
            }
        }
    }

    // Every pattern asks about the same operation: 14 - 6 = 8 borrows whichever number is missing,
    // and so does 14 - 8 = 6, which "? - 8 = 6" shows.
    void carryOfEveryPattern()
    {
        // Each pattern reuses the same drawn numbers, and whether the operation carries must not
        // change with which number the pattern hides.
        for (int caso = 1; caso <= 6; ++caso) {
            ExerciseRecord e = add(27, 15);
            e.pattern = caso;
            QCOMPARE(carryOrBorrow(e), std::optional<bool>(true));
            e = sub(14, 6);
            e.pattern = caso;
            QCOMPARE(carryOrBorrow(e), std::optional<bool>(true));
            e = sub(19, 7);
            e.pattern = caso;
            QCOMPARE(carryOrBorrow(e), std::optional<bool>(false));
        }
        // A multiplication gives no answer at all rather than false.
        QCOMPARE(carryOrBorrow(mul(7, 8)), std::nullopt);
    }

    // One pupil's map.
    void countsAPupilsMistakes()
    {
        ExerciseRecord open = mul(6, 6);
        open.answers.clear(); // shown, never answered: not counted
        open.end = ExerciseEnd::Unfinished;
        // Counted as asked once and missed once, as 9 x 9 at {1, 1} shows below.
        ExerciseRecord lateWrong = mul(9, 9);
        lateWrong.answers = {u"80"_s}; // one wrong answer, then the practice was left
        lateWrong.end = ExerciseEnd::Unfinished;
        // Three practices of one pupil at levels 4, 1 and 3: products, then additions and
        // subtractions, then additions and sign exercises.
        const QList<PracticeExercises> practices = {
            practice(1, 4,
                     {mul(7, 8, true), mul(8, 7), div(56, 7, true), mul(15, 2, true), mul(3, 3),
                      mul(12, 3), mul(2, 11, true), open, lateWrong}),
            practice(1, 1, {add(8, 5, true), add(7, 12), add(9, 9), sub(14, 6), sub(19, 7, true)}),
            practice(1, 3,
                     {add(27, 15), add(45, 54, true), sign(u"<"_s, {u">"_s, u"<"_s}),
                      sign(u"="_s, {u"="_s}), sign(u">"_s, {u"<"_s, u"="_s, u"<"_s})}),
        };
        const MistakesMap map = countMistakes(practices);

        // The first number counts misses, the second the times asked: 7 x 8 missed in mul(7, 8,
        // true) and div(56, 7, true), right in mul(8, 7), gives {2, 3}; the table is indexed
        // smaller factor first, and product() finds the same cell with the factors swapped.
        QCOMPARE(map.table[7][8], (MistakeCount{2, 3}));
        QCOMPARE(map.product(8, 7), (MistakeCount{2, 3}));
        QCOMPARE(map.product(3, 3), (MistakeCount{0, 1}));
        QCOMPARE(map.product(9, 9), (MistakeCount{1, 1}));
        // Shown but never answered counts exactly like never shown.
        QCOMPARE(map.product(6, 6), MistakeCount{});
        QCOMPARE(map.product(2, 2), MistakeCount{});
        // Summing the asked count over the whole table; facts beyond the table are not in it.
        int inTable = 0;
        for (const auto &row : map.table) {
            for (const MistakeCount &cell : row)
                inTable += cell.times;
        }
        QCOMPARE(inTable, 5); // 7x8 three times, 3x3, 9x9
        // Beyond the table, by the factor above 10.
        const QList<FactCount> beyond{
            {product(2, 11), {1, 1}}, {product(3, 12), {0, 1}}, {product(2, 15), {1, 1}}};
        // Compared as a list, so order counts: 2 x 11, 3 x 12, 2 x 15 follow the factor above 10,
        // not the order played, where 15 x 2 came first.
        QCOMPARE(map.beyondTable, beyond);
        // product() reaches facts beyond the table too, factors in either order.
        QCOMPARE(map.product(15, 2), (MistakeCount{1, 1}));

        // By level: [without, with] carrying or borrowing.
        QCOMPARE(map.additions[0][1], (MistakeCount{1, 2})); // 8 + 5 missed, 9 + 9
        // The first index is the level less one, the second 0 without and 1 with carrying or
        // borrowing: 7 + 12 at level 1 lands in additions[0][0].
        QCOMPARE(map.additions[0][0], (MistakeCount{0, 1})); // 7 + 12
        QCOMPARE(map.subtractions[0][1], (MistakeCount{0, 1})); // 14 - 6
        QCOMPARE(map.subtractions[0][0], (MistakeCount{1, 1})); // 19 - 7 missed
        QCOMPARE(map.additions[2][1], (MistakeCount{0, 1})); // 27 + 15
        QCOMPARE(map.additions[2][0], (MistakeCount{1, 1})); // 45 + 54 missed
        // No practice here is at level 2; additions[3][1] stays empty because the level-4 practice
        // holds only products.
        QCOMPARE(map.additions[1][0], MistakeCount{});
        QCOMPARE(map.additions[3][1], MistakeCount{});

        // Signs: every answer given, [right][given] in the order = < >.
        using Row = std::array<int, 3>;
        // Row is the right sign, column the sign given, in the order = < >: the "=" exercise
        // answered "=" once gives {1, 0, 0}.
        QCOMPARE(map.signs[0], (Row{1, 0, 0}));
        // The "<" exercise answered ">" then "<" adds one under > and one under <.
        QCOMPARE(map.signs[1], (Row{0, 1, 1}));
        // The ">" exercise answered "<", "=", "<" puts 2 under < and 1 under =; its own column
        // stays 0 as the right sign never came.
        QCOMPARE(map.signs[2], (Row{1, 2, 0}));
        // Per right sign, {missed, asked}: any wrong answer makes it missed, so "<", wrong first
        // and right after, counts as missed.
        QCOMPARE(map.signExercises[0], (MistakeCount{0, 1}));
        QCOMPARE(map.signExercises[1], (MistakeCount{1, 1}));
        QCOMPARE(map.signExercises[2], (MistakeCount{1, 1}));
    }

    // The class's map is every pupil's together; the facts missed by the most pupils lead.
    void countsAClasssMistakes()
    {
        // Pupils 1 and 3 each appear in two practices, so the count of pupils per fact must merge
        // practices by pupil id.
        QList<PracticeExercises> practices = {
            practice(1, 4, {mul(7, 8, true), mul(8, 7, true), mul(6, 7, true)}),
            practice(2, 4, {div(56, 8, true), mul(7, 6), mul(3, 4, true)}),
            practice(3, 4, {mul(6, 7, true), mul(9, 9, true), mul(7, 8)}),
            // The same pupil twice counts once.
            practice(3, 4, {mul(9, 9, true), mul(3, 4)}),
            practice(1, 4, {mul(9, 9, true)}),
        };
        // Ten more facts, each missed once by pupil 4.
        QList<ExerciseRecord> many;
        // 2 x 2 to 2 x 11, one of them beyond the table.
        for (int n = 2; n <= 11; ++n)
            many << mul(2, n, true);
        practices << practice(4, 4, many);

        const ClassMistakes c = countClassMistakes(practices);
        // The class map is the plain sum over all practices, whoever made them.
        QCOMPARE(c.map.table, countMistakes(practices).table);
        // Pupil 1 missed 7 x 8 twice, pupil 2 once as 56 : 8, pupil 3 got it right once: {3, 4}.
        QCOMPARE(c.map.table[7][8], (MistakeCount{3, 4}));
        // More facts are missed than the list has places, so it is cut to exactly kTopFacts.
        QCOMPARE(c.topFacts.size(), ClassMistakes::kTopFacts);
        const QList<ClassFact> lead{
            {product(9, 9), 2, {3, 3}}, // pupils 1 and 3; all wrong
            {product(7, 8), 2, {3, 4}}, // pupils 1 and 2
            {product(6, 7), 2, {2, 3}}, // pupils 1 and 3; fewer wrong answers
        };
        QCOMPARE(c.topFacts.mid(0, 3), lead);
        QCOMPARE(classFactText(c.topFacts[0]), u"9 per 9: lo sbagliano 2 alunni"_s);
        // Then the facts one pupil misses, every time asked (pupil 4's), in the order of the
        // facts as far as ten go; 3 x 4, missed once in two, does not make it.
        for (int k = 3; k < ClassMistakes::kTopFacts; ++k)
            QCOMPARE(c.topFacts[k], (ClassFact{product(2, k - 1), 1, {1, 1}}));
        // Position k holds 2 x (k - 1) at {1, 1}, so position 3 is 2 x 2; one pupil takes the
        // singular "sbaglia" and "alunno".
        QCOMPARE(classFactText(c.topFacts[3]), u"2 per 2: lo sbaglia 1 alunno"_s);
    }

    void nothingToCount()
    {
        // No practices: an empty top list, nothing beyond the table, and empty counts for any fact
        // asked.
        const ClassMistakes c = countClassMistakes({});
        QVERIFY(c.topFacts.isEmpty());
        QVERIFY(c.map.beyondTable.isEmpty());
        QCOMPARE(c.map.product(7, 8), MistakeCount{});
    }

    void textsForAReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Computed in the data function, so each row's name travels with its text; 2 and 0 take
        // "volte", only 1 takes "volta".
        QTest::newRow("plural") << factMistakeText(product(7, 8), {2, 3})
                                << u"7 per 8: sbagliato 2 volte su 3"_s;
        QTest::newRow("singular, beyond the table")
            << factMistakeText(product(2, 15), {1, 1}) << u"15 per 2: sbagliato 1 volta su 1"_s;
        QTest::newRow("never") << factMistakeText(product(3, 3), {0, 4})
                               << u"3 per 3: sbagliato 0 volte su 4"_s;
        // The participle agrees with the count: "sbagliate" for 3 and for 0, "sbagliata" for 1.
        QTest::newRow("additions with carrying") << carryText(Operazione::Addizione, true, {3, 10})
                                                 << u"Addizioni con riporto: sbagliate 3 su 10"_s;
        QTest::newRow("subtractions without borrowing, one")
            << carryText(Operazione::Sottrazione, false, {1, 1})
            << u"Sottrazioni senza prestito: sbagliata 1 su 1"_s;
        QTest::newRow("subtractions with borrowing, none")
            << carryText(Operazione::Sottrazione, true, {0, 2})
            << u"Sottrazioni con prestito: sbagliate 0 su 2"_s;
        // Sign indices follow the map's = < > order: 1 is "<", 2 is ">", 0 is "=".
        QTest::newRow("signs, twice")
            << signConfusionText(1, 2, 2) << u"Invece di \"<\" ha risposto \">\": 2 volte"_s;
        QTest::newRow("signs, once")
            << signConfusionText(0, 1, 1) << u"Invece di \"=\" ha risposto \"<\": 1 volta"_s;
    }
    void textsForAReader()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }
};

QTEST_GUILESS_MAIN(TestMistakes)
#include "tst_mistakes.moc"
