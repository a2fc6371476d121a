/*
 * Tests how the exercise builder turns drawn operands and a pattern number (caso) into an exercise
 * line, working through ScriptedFixture, whose scripted random source supplies every draw and
 * reports whether all of them were used. Patterns 1 to 6 ask for a missing number, and 7 to 12 ask
 * for the sign that relates two sides. Each data row fixes the shown numbers, where the operator
 * goes, the expected answer and the log text stored in the state's register. Further tests cover
 * addition's moved sum, patterns outside 1 to 12, the register entry the log lands in, and how
 * tipoOperazioni picks the operation.
 */
#include "GenerationTest.h"

#include "generation/LogLine.h"

using namespace Qt::StringLiterals;

// Registering these types lets QTest data columns hold an Operazione and an optional one; without
// it, addColumn and QFETCH cannot use them.
Q_DECLARE_METATYPE(Operazione)
Q_DECLARE_METATYPE(std::optional<Operazione>)

namespace {

const auto kAdd = Operazione::Addizione;
const auto kSub = Operazione::Sottrazione;
const auto kMul = Operazione::Moltiplicazione;
const auto kDiv = Operazione::Divisione;

} // namespace

void TestGeneration::numberPatterns_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("numero1");
    QTest::addColumn<QString>("numero2");
    QTest::addColumn<QString>("segno");
    QTest::addColumn<QString>("uguale");
    // position is the index of the asked number among the three shown, counting from 0 at the
    // left: add 4, ? = a + b, has 0, and add 5, s = ? + b, has 1.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("log");

    // Representative operands: 5 + 12 = 17, 14 - 6 = 8, 3 x 4 = 12, 12 : 4 = 3; they are
    // those of the worked lines too.
    auto row = [](const char *name, Operazione op, int a, int b, int caso, const char *n1,
                  const char *n2, const char *segno, const char *uguale, int k, const char *answer,
                  const char *log) {
        // answer and log pass through blanks() here, numero1 and numero2 pass through it in
        // numberPatterns itself, and segno and uguale are compared as written.
        QTest::newRow(name) << op << a << b << caso << QString::fromUtf8(n1)
                            << QString::fromUtf8(n2) << QString::fromUtf8(segno)
                            << QString::fromUtf8(uguale) << k << blanks(QString::fromUtf8(answer))
                            << blanks(QString::fromUtf8(log));
    };
    // In add 1 the answer is the sum 5 + 12 = 17 at position 2, and the log shows a dot where that
    // number stands.
    row("add 1: a + b = ?", kAdd, 5, 12, 1, "5", "12", "+", "=", 2, "17", "··5·+··12·=·.·····r.");
    row("add 2: ? + b = s", kAdd, 5, 12, 2, "12", "17", "+", "=", 0, "5", "··.·+··12·=··17···r.");
    row("add 3: a + ? = s", kAdd, 5, 12, 3, "5", "17", "+", "=", 1, "12", "··5·+··.··=··17···r.");
    row("add 4: ? = a + b", kAdd, 5, 12, 4, "5", "12", "=", "+", 0, "17", "··.·=···5·+··12···r.");
    row("add 5: s = ? + b", kAdd, 5, 12, 5, "17", "12", "=", "+", 1, "5", "·17·=··.··+··12···r.");
    row("add 6: s = b + ?", kAdd, 5, 12, 6, "17", "12", "=", "+", 2, "5", "·17·=··12·+··.····r.");
    row("sub 1: a - b = ?", kSub, 14, 6, 1, "14", "6", "-", "=", 2, "·8", "14·-··6·=·.·");
    row("sub 2: ? - d = b", kSub, 14, 6, 2, "8", "6", "-", "=", 0, "·14", "·.·-··8·=··6");
    row("sub 3: a - ? = d", kSub, 14, 6, 3, "14", "8", "-", "=", 1, "·6", "14·-··.·=··8");
    row("sub 4: ? = a - b", kSub, 14, 6, 4, "14", "6", "=", "-", 0, "·8", "·.·=·14·-··6");
    row("sub 5: d = ? - b", kSub, 14, 6, 5, "8", "6", "=", "-", 1, "·14", "·8·=··.·-··6");
    row("sub 6: d = a - ?", kSub, 14, 6, 6, "8", "14", "=", "-", 2, "·6", "·8·=·14·-·.·");
    row("mul 1: a x b = ?", kMul, 3, 4, 1, "3", "4", "x", "=", 2, "·12", "·3·x··4·=·.·");
    row("mul 2: ? x a = p", kMul, 3, 4, 2, "3", "·12", "x", "=", 0, "4", "·.·x··3·=··12");
    row("mul 3: a x ? = p", kMul, 3, 4, 3, "3", "12", "x", "=", 1, "·4", "·3·x··.·=·12");
    row("mul 4: p = ? x b", kMul, 3, 4, 4, "12", "4", "=", "x", 1, "·3", "12·=··.·x··4");
    row("mul 5: p = b x ?", kMul, 3, 4, 5, "12", "4", "=", "x", 2, "·3", "12·=··4·x·.·");
    row("mul 6: ? = a x b", kMul, 3, 4, 6, "3", "·4", "=", "x", 0, "·12", "·.·=··3·x···4");
    // Division rows take a and b as quotient and divisor: with 3 and 4 the dividend is 12, so div
    // 1 shows 12 : 4 and asks for 3.
    row("div 1: p : b = ?", kDiv, 3, 4, 1, "12", "4", ":", "=", 2, "·3", "12·:··4·=·.·");
    row("div 2: ? : a = b", kDiv, 3, 4, 2, "3", "4", ":", "=", 0, "·12", "·.·:··3·=··4");
    row("div 3: p : ? = b", kDiv, 3, 4, 3, "12", "4", ":", "=", 1, "·3", "12·:··.·=··4");
    row("div 4: ? = p : b", kDiv, 3, 4, 4, "12", "4", "=", ":", 0, "·3", "·.·=·12·:··4");
    row("div 5: a = ? : b", kDiv, 3, 4, 5, "3", "4", "=", ":", 1, "·12", "·3·=··.·:··4");
    row("div 6: a = p : ?", kDiv, 3, 4, 6, "3", "12", "=", ":", 2, "·4", "·3·=·12·:·.·");

    // Worked examples beyond the representative rows (add 1, sub 1 and mul 2 above are worked too)
    row("worked: sub 15 - 7 in pattern 6", kSub, 15, 7, 6, "8", "15", "=", "-", 2, "·7",
        "·8·=·15·-·.·");
    // Alignment of other widths
    row("add 1 + 1, all one digit", kAdd, 1, 1, 1, "1", "1", "+", "=", 2, "2",
        "··1·+···1·=·.·····r.");
    // In pattern 5, 20 + 10 shows the sum 30 first and asks for the first addend, 20.
    row("add 20 + 10, all two digits", kAdd, 20, 10, 5, "30", "10", "=", "+", 1, "20",
        "·30·=··.··+··10···r.");
    row("mul 2 x 3, blank-led product of one digit", kMul, 2, 3, 2, "2", "·6", "x", "=", 0, "3",
        "·.·x··2·=···6");
    row("mul 3 x 10, blank-led factor of two digits", kMul, 3, 10, 6, "3", "·10", "=", "x", 0,
        "·30", "·.·=··3·x··10");
    // Here a = 15 is the quotient and b = 2 the divisor, so the line shows 30 : 2 and asks for 15.
    row("div 15 x 2 = 30 : 2", kDiv, 15, 2, 1, "30", "2", ":", "=", 2, "·15", "30·:··2·=·.·");
}

void TestGeneration::numberPatterns()
{
    QFETCH(QString, answer);
    QFETCH(QString, log);
    ScriptedFixture f;
    // Entries 2 and 4 are filled so the test sees that building writes entry 3 alone.
    f.s.registro[2] = f.s.registro[4] = u"neighbour"_s;
    const ExerciseLine line = f.build(FETCHED(Operazione, operation), 1, FETCHED(int, a),
                                      FETCHED(int, b), FETCHED(int, caso));
    // These two checks hold only when the builder used every scripted draw and asked for none
    // beyond them.
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);

    QVERIFY(line.filled);
    QVERIFY(line.asksNumber());
    QVERIFY(!line.asksSign());
    QCOMPARE(line.caso, FETCHED(int, caso));
    QCOMPARE(f.s.caso, line.caso);
    QCOMPARE(line.LblNumero1, blanks(FETCHED(QString, numero1)));
    QCOMPARE(line.LblNumero2, blanks(FETCHED(QString, numero2)));
    QCOMPARE(line.LblSegno, FETCHED(QString, segno));
    QCOMPARE(line.LblUguale, FETCHED(QString, uguale));
    QCOMPARE(line.answerPosition, FETCHED(int, position));
    QCOMPARE(line.rispostaEsatta, answer);
    QCOMPARE(f.s.rispostaEsatta, answer);
    QCOMPARE(line.logText, log);
    QCOMPARE(f.s.registro[3], log);
    QCOMPARE(f.s.registro[2], u"neighbour"_s);
    QCOMPARE(f.s.registro[4], u"neighbour"_s);
    // An empty text from exerciseProblem means the built line agrees with the state.
    QCOMPARE(exerciseProblem(f.s, line), QString());
}

void TestGeneration::signPatterns_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("numero4");
    QTest::addColumn<QString>("numero6");
    QTest::addColumn<QString>("numero8");
    QTest::addColumn<QString>("operatore");
    QTest::addColumn<bool>("operationOnLeft");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("log");

    auto row = [](const char *name, Operazione op, int a, int b, int caso, const char *n4,
                  const char *n6, const char *n8, const char *operatore, const char *answer,
                  const char *log) {
        // operationOnLeft is derived rather than listed: patterns 7 to 9 put the operation on the
        // left and 10 to 12 put it on the right, as in add 10, s ? a + b.
        QTest::newRow(name) << op << a << b << caso << QString::fromUtf8(n4)
                            << QString::fromUtf8(n6) << QString::fromUtf8(n8)
                            << QString::fromUtf8(operatore) << (caso <= 9)
                            << QString::fromUtf8(answer) << blanks(QString::fromUtf8(log));
    };
    row("add 7: a + b ? s", kAdd, 5, 12, 7, "5", "12", "17", "+", "=", "··5·+··12·.··17···r.");
    // The answer relates the left side to the right: in add 8, 17 against the shown 16 gives >,
    // and in add 9, 17 against 18 gives <.
    row("add 8: a + b ? s-1", kAdd, 5, 12, 8, "5", "12", "16", "+", ">", "··5·+··12·.··16···r.");
    row("add 9: a + b ? s+1", kAdd, 5, 12, 9, "5", "12", "18", "+", "<", "··5·+··12·.··18···r.");
    row("add 10: s ? a + b", kAdd, 5, 12, 10, "17", "5", "12", "+", "=", "·17·.···5·+··12···r.");
    row("add 11: s+1 ? a + b", kAdd, 5, 12, 11, "18", "5", "12", "+", ">", "·18·.···5·+··12···r.");
    row("add 12: s-1 ? b + a", kAdd, 5, 12, 12, "16", "12", "5", "+", "<", "·16·.··12·+···5···r.");
    row("sub 7: a - d ? b", kSub, 14, 6, 7, "14", "8", "6", "-", "=", "14·-··8·.··6");
    // Sub 8 subtracts d + 1 = 9, and 14 - 9 = 5 is less than 6, hence <.
    row("sub 8: a - (d+1) ? b", kSub, 14, 6, 8, "14", "9", "6", "-", "<", "14·-··9·.··6");
    row("sub 9: a - (d-1) ? b", kSub, 14, 6, 9, "14", "7", "6", "-", ">", "14·-··7·.··6");
    row("sub 10: d ? a - b", kSub, 14, 6, 10, "8", "14", "6", "-", "=", "·8·.·14·-··6");
    row("sub 11: d+1 ? a - b", kSub, 14, 6, 11, "9", "14", "6", "-", ">", "·9·.·14·-··6");
    row("sub 12: d-1 ? a - b", kSub, 14, 6, 12, "7", "14", "6", "-", "<", "·7·.·14·-··6");
    row("mul 7: a x b ? p", kMul, 3, 4, 7, "3", "4", "12", "x", "=", "·3·x··4·.·12");
    row("mul 8: a x b ? p-1", kMul, 3, 4, 8, "3", "4", "11", "x", ">", "·3·x··4·.·11");
    // Mul 9 lowers the first factor: 2 x 4 = 8 against 12 gives <.
    row("mul 9: (a-1) x b ? p", kMul, 3, 4, 9, "2", "4", "12", "x", "<", "·2·x··4·.·12");
    row("mul 10: p ? a x b", kMul, 3, 4, 10, "12", "3", "4", "x", "=", "12·.··3·x··4");
    row("mul 11: p+1 ? b x a", kMul, 3, 4, 11, "13", "4", "3", "x", ">", "13·.··4·x··3");
    row("mul 12: p-1 ? a x b", kMul, 3, 4, 12, "11", "3", "4", "x", "<", "11·.··3·x··4");
    row("div 7: p : a ? b", kDiv, 3, 4, 7, "12", "3", "4", ":", "=", "12·:··3·.··4");
    row("div 8: p : a ? b-1", kDiv, 3, 4, 8, "12", "3", "3", ":", ">", "12·:··3·.··3");
    row("div 9: p : a ? b+1", kDiv, 3, 4, 9, "12", "3", "5", ":", "<", "12·:··3·.··5");
    row("div 10: a ? p : b", kDiv, 3, 4, 10, "3", "12", "4", ":", "=", "·3·.·12·:··4");
    row("div 11: a+1 ? p : b", kDiv, 3, 4, 11, "4", "12", "4", ":", ">", "·4·.·12·:··4");
    row("div 12: a-1 ? p : b", kDiv, 3, 4, 12, "2", "12", "4", ":", "<", "·2·.·12·:··4");

    // Worked examples
    row("worked: sub 9 - 8 in pattern 12 shows 0", kSub, 9, 8, 12, "0", "9", "8", "-", "<",
        "·0·.··9·-··8");
    // 5 - 1 = 4, so d + 1 = 5 is subtracted; 5 - 5 = 0 against 1 gives <, and the middle number
    // equals a.
    row("worked: sub 5 - 1 in pattern 8, middle number is a", kSub, 5, 1, 8, "5", "5", "1", "-",
        "<", "·5·-··5·.··1");
    // 2 x 7 = 14 with the first factor lowered to 1 gives 1 x 7 = 7 against 14, so <.
    row("worked: mul 2 x 7 in pattern 9", kMul, 2, 7, 9, "1", "7", "14", "x", "<", "·1·x··7·.·14");
    // With a = 2 and b = 2 the dividend is 4, and a - 1 = 1 set against 4 : 2 = 2 gives <.
    row("worked: div 2, 2 in pattern 12", kDiv, 2, 2, 12, "1", "4", "2", ":", "<", "·1·.··4·:··2");
    // 9 + 1 = 10 against the lowered sum 9 gives >, and the shown 9 is aligned as a number of one
    // digit.
    row("worked: add 9 + 1 in pattern 8", kAdd, 9, 1, 8, "9", "1", "9", "+", ">",
        "··9·+···1·.···9···r.");
    row("worked: mul 2 x 5 in pattern 8, 9 gets its blank", kMul, 2, 5, 8, "2", "5", "9", "x", ">",
        "·2·x··5·.··9");
    // A number moved by one takes the blank of its new value.
    row("sub 19 - 10 in pattern 8, 10 loses the blank", kSub, 19, 10, 8, "19", "10", "10", "-", "<",
        "19·-·10·.·10");
    // The dividend is 30, and 10 + 1 = 11 set against 30 : 3 = 10 gives <.
    row("div 3 x 10 in pattern 9, 11 has none", kDiv, 3, 10, 9, "30", "3", "11", ":", "<",
        "30·:··3·.·11");
    // The sum 10 raised to 11 against 9 + 1 gives >.
    row("add 9 + 1 in pattern 11, sum 11", kAdd, 9, 1, 11, "11", "9", "1", "+", ">",
        "·11·.···9·+···1···r.");
}

void TestGeneration::signPatterns()
{
    QFETCH(QString, answer);
    QFETCH(QString, log);
    ScriptedFixture f;
    const ExerciseLine line = f.build(FETCHED(Operazione, operation), 1, FETCHED(int, a),
                                      FETCHED(int, b), FETCHED(int, caso));
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);

    QVERIFY(line.filled);
    QVERIFY(line.asksSign());
    QVERIFY(!line.asksNumber());
    QCOMPARE(line.caso, FETCHED(int, caso));
    QCOMPARE(line.lblNumero4, FETCHED(QString, numero4));
    QCOMPARE(line.lblNumero6, FETCHED(QString, numero6));
    QCOMPARE(line.LblNumero8, FETCHED(QString, numero8));
    QCOMPARE(line.lblUguale2, FETCHED(QString, operatore));
    QCOMPARE(line.operationOnLeft, FETCHED(bool, operationOnLeft));
    QCOMPARE(line.rispostaEsatta, answer);
    QCOMPARE(f.s.rispostaEsatta, answer);
    QCOMPARE(line.logText, log);
    QCOMPARE(f.s.registro[3], log);
    QCOMPARE(exerciseProblem(f.s, line), QString());
}

// For 9 + 1, numero3 takes the value the pattern shows: 9 in patterns 8 and 12, 11 in 9 and 11,
// and 10 otherwise. strNumero3 and spazio3 are then set from it, with spazio3 two blanks below 10
// and one blank from 10 up.
void TestGeneration::additionSignPatternsMoveTheSum()
{
    struct Case
    {
        int caso;
        int numero3;
    };
    // 9 + 1 = 10: moving the sum to 9 also moves its alignment.
    for (const Case c : {Case{7, 10}, Case{8, 9}, Case{9, 11}, Case{10, 10}, Case{11, 11},
                         Case{12, 9}, Case{1, 10}}) {
        ScriptedFixture f;
        f.build(kAdd, 1, 9, 1, c.caso);
        QCOMPARE(f.s.numero3, int16_t(c.numero3));
        QCOMPARE(f.s.strNumero3, QString::number(c.numero3));
        QCOMPARE(f.s.spazio1, u"  "_s);
        QCOMPARE(f.s.spazio2, u"  "_s);
        QCOMPARE(f.s.spazio3, QString(c.numero3 < 10 ? u"  "_s : u" "_s));
        QCOMPARE(f.s.numero1, int16_t(9));
        QCOMPARE(f.s.numero2, int16_t(1));
    }

    // The other operations leave the drawn numbers as they were.
    for (auto op : {kSub, kMul, kDiv}) {
        // For subtraction, multiplication and division, patterns 8 to 12 keep numero1 and numero2
        // as drawn and leave numero3 at 0.
        for (int caso = 8; caso <= 12; ++caso) {
            ScriptedFixture f;
            f.build(op, 1, 6, 3, caso);
            QCOMPARE(f.s.numero1, int16_t(6));
            QCOMPARE(f.s.numero2, int16_t(3));
            QCOMPARE(f.s.numero3, int16_t(0));
        }
    }
}

void TestGeneration::casoOutsidePatternsFillsNothing_data()
{
    QTest::addColumn<Operazione>("operation");
    QTest::addColumn<int>("casoMin");
    QTest::addColumn<int>("casoMax");

    // The row names take casoMin 0 as no objective chosen; 13 and -1 lie outside the twelve
    // patterns.
    QTest::newRow("kAdd, no objective chosen") << kAdd << 0 << 0;
    QTest::newRow("kSub, no objective chosen") << kSub << 0 << 0;
    QTest::newRow("kMul, pattern 13") << kMul << 13 << 13;
    QTest::newRow("kDiv, pattern -1") << kDiv << -1 << -1;
}

void TestGeneration::casoOutsidePatternsFillsNothing()
{
    ScriptedFixture f;
    setLevel(f.s, 1);
    f.s.casoMin = int16_t(FETCHED(int, casoMin));
    f.s.casoMax = int16_t(FETCHED(int, casoMax));
    f.s.numOperazioni = 3;
    f.s.registro[3] = u"old"_s;
    f.s.rispostaEsatta = u"old"_s;
    // These are draws for the builder to take; this test checks only the results, not whether
    // every draw was used.
    f.random.then(5, 20, 1).then(3, 20, 1).then(3, 30, 1).then(2, 30, 1).fractions.push_back(0.5);

    ExerciseBuilder &b = f.builder;
    ExerciseLine line;
    switch (FETCHED(Operazione, operation)) {
    case Operazione::Addizione:
        b.EstraiAddizione();
        line = b.VisualizzaAdd();
        break;
    case Operazione::Sottrazione:
        b.EstraiSottrazione();
        line = b.VisualizzaSot();
        break;
    case Operazione::Moltiplicazione:
        b.EstraiMoltiplicazione();
        line = b.VisualizzaMol();
        break;
    case Operazione::Divisione:
        b.EstraiDivisione();
        line = b.VisualizzaDiv();
        break;
    }
    // The out-of-range pattern is still recorded in line.caso and s.caso, but the line stays empty
    // and entry 3 and rispostaEsatta keep their old text.
    QCOMPARE(line.caso, FETCHED(int, casoMin));
    QCOMPARE(f.s.caso, line.caso);
    QVERIFY(!line.filled);
    QVERIFY(!line.asksNumber() && !line.asksSign());
    QVERIFY(line.LblNumero1.isEmpty() && line.lblNumero4.isEmpty() && line.logText.isEmpty());
    QCOMPARE(f.s.registro[3], u"old"_s);
    QCOMPARE(f.s.rispostaEsatta, u"old"_s);
}

void TestGeneration::registroIndexStaysInLog_data()
{
    QTest::addColumn<int>("numOperazioni");
    QTest::addColumn<int>("entry");

    // numOperazioni picks the register entry, kept between 0 and 90 in these rows: 91 and 500 land
    // on 90, and -4 lands on 0.
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("last") << 90 << 90;
    QTest::newRow("one past the last") << 91 << 90;
    QTest::newRow("far past the last") << 500 << 90;
    QTest::newRow("below the first") << -4 << 0;
}

void TestGeneration::registroIndexStaysInLog()
{
    ScriptedFixture f;
    setLevel(f.s, 1);
    f.s.tipoOperazioni = 1;
    f.s.casoMin = f.s.casoMax = 1;
    f.s.numOperazioni = int16_t(FETCHED(int, numOperazioni));
    // Every entry starts as old, so the loop below proves that exactly one entry changed.
    f.s.registro.fill(u"old"_s);
    f.scriptOperands(kAdd, 1, 5, 12);
    f.scriptCaso(1);
    f.builder.ProponiEsercizio();

    const int entry = FETCHED(int, entry);
    for (int i = 0; i <= kUltimoRegistro; ++i)
        QCOMPARE(f.s.registro[size_t(i)],
                 i == entry ? blanks(u"··5·+··12·=·.·····r."_s) : u"old"_s);
}

void TestGeneration::operationChoice_data()
{
    QTest::addColumn<int>("tipoOperazioni");
    QTest::addColumn<int>("choiceK"); // 0: no draw for the operation
    QTest::addColumn<int>("choice");
    QTest::addColumn<std::optional<Operazione>>("operation");

    using O = std::optional<Operazione>;
    // Types 1, 2, 4 and 5 name one operation and draw nothing. Type 3 draws between addition and
    // subtraction, type 6 between multiplication and division, and type 7 among all four, with
    // drawn values 1 to choiceK taken in that order.
    QTest::newRow("1 additions") << 1 << 0 << 0 << O(kAdd);
    QTest::newRow("2 subtractions") << 2 << 0 << 0 << O(kSub);
    QTest::newRow("3 drawing 1") << 3 << 2 << 1 << O(kAdd);
    QTest::newRow("3 drawing 2") << 3 << 2 << 2 << O(kSub);
    QTest::newRow("4 multiplications") << 4 << 0 << 0 << O(kMul);
    QTest::newRow("5 divisions") << 5 << 0 << 0 << O(kDiv);
    QTest::newRow("6 drawing 1") << 6 << 2 << 1 << O(kMul);
    QTest::newRow("6 drawing 2") << 6 << 2 << 2 << O(kDiv);
    QTest::newRow("7 drawing 1") << 7 << 4 << 1 << O(kAdd);
    QTest::newRow("7 drawing 2") << 7 << 4 << 2 << O(kSub);
    QTest::newRow("7 drawing 3") << 7 << 4 << 3 << O(kMul);
    QTest::newRow("7 drawing 4") << 7 << 4 << 4 << O(kDiv);
    // Types outside 1 to 7 build no line.
    QTest::newRow("0 builds nothing") << 0 << 0 << 0 << O();
    QTest::newRow("8 builds nothing") << 8 << 0 << 0 << O();
    QTest::newRow("-1 builds nothing") << -1 << 0 << 0 << O();
}

void TestGeneration::operationChoice()
{
    QFETCH(std::optional<Operazione>, operation);
    ScriptedFixture f;
    setLevel(f.s, 1);
    f.s.tipoOperazioni = int16_t(FETCHED(int, tipoOperazioni));
    f.s.casoMin = f.s.casoMax = 1;
    f.s.numOperazioni = 1;
    if (FETCHED(int, choiceK) > 0)
        f.random.then(FETCHED(int, choice), FETCHED(int, choiceK), 1);
    if (operation) {
        f.scriptOperands(*operation, 1, 5, 3);
        f.scriptCaso(1);
    }
    // The copy taken before building lets the no-line case show that the register and caso are
    // untouched.
    const Stato before = f.s;

    const std::optional<ExerciseLine> line = f.builder.ProponiEsercizio();
    QCOMPARE(line.has_value(), operation.has_value());
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);
    if (!operation) {
        // With no line built, no reseed happens either.
        QCOMPARE(f.random.reseeds, 0);
        QCOMPARE(f.s.registro[1], before.registro[1]);
        QCOMPARE(f.s.caso, before.caso);
        return;
    }
    QCOMPARE(line->operation, *operation);
    QCOMPARE(f.random.reseeds, 2); // the generator's and the pattern's
    QCOMPARE(exerciseProblem(f.s, *line), QString());
}
