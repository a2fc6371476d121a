/*
 * Exact-text tests of the lines WorksheetBuilder writes, mostly through ScriptedSheet, whose
 * scripted draws fix the pattern, operands and scarto so each expected string can be worked out by
 * hand; blanks writes each · as a space. They cover field and answer widths, the twelve patterns
 * of addition, subtraction and multiplication, the teacher's copy, the clamp of the compared
 * number at 0 and which Stato fields a line changes. Further tests cover the empty lines written
 * without a valid objective or level, slots outside the sheet, GeneraRigaScheda's choice of
 * operation and ending on a source stuck on one fraction.
 */
#include "WorksheetsTest.h"
#include "platform/MersenneRandom.h"

#include "generation/PairSampler.h"
#include "worksheets/OperandRules.h"
#include "worksheets/WorksheetText.h"

using namespace worksheets;

Q_DECLARE_METATYPE(SheetOp)

void TestWorksheets::numberField_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("field");
    // A one-digit value is padded with a leading blank to two characters; -2 keeps its sign and
    // takes three.
    QTest::newRow("one digit") << 7 << blanks("·7");
    QTest::newRow("zero") << 0 << blanks("·0");
    QTest::newRow("ten") << 10 << blanks("10");
    QTest::newRow("two digits") << 21 << blanks("21");
    QTest::newRow("ninety") << 90 << blanks("90");
    QTest::newRow("negative") << -2 << blanks("·-2");
}

void TestWorksheets::numberField()
{
    QFETCH(int, value);
    QFETCH(QString, field);
    QCOMPARE(worksheets::numberField(value), field);
}

// Answer parts wrap the answer in parentheses and pad it on the left to seven characters.
void TestWorksheets::answerParts()
{
    // A one-digit answer, a two-digit answer and a sign take the same width.
    QCOMPARE(numberAnswerPart(3), blanks("····(3)"));
    QCOMPARE(numberAnswerPart(0), blanks("····(0)"));
    QCOMPARE(numberAnswerPart(21), blanks("···(21)"));
    QCOMPARE(numberAnswerPart(90), blanks("···(90)"));
    QCOMPARE(signAnswerPart(QStringLiteral("<")), blanks("····(<)"));
    QCOMPARE(signAnswerPart(QStringLiteral("=")), blanks("····(=)"));
}

void TestWorksheets::lines_data()
{
    QTest::addColumn<SheetOp>("op");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("scarto");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("answer");

    auto row = [](const char *name, SheetOp op, int livello, int caso, int a, int b, int scarto,
                  const char *pupil, const char *answer) {
        QTest::newRow(name) << op << livello << caso << a << b << scarto << blanks(pupil)
                            << blanks(answer);
    };
    const auto mul = SheetOp::Mul, add = SheetOp::Add, sub = SheetOp::Sub, div = SheetOp::Div;
    // 3 x 7 = 21 with scarto 2, the operands of the worked lines.
    row("mul 1", mul, 1, 1, 3, 7, 2, "·3··x···7··=···.", "···(21)");
    // Patterns 1 to 3 hide the result, the first factor or the second; 4 to 6 write the same
    // equations from the right-hand side.
    row("mul 2", mul, 1, 2, 3, 7, 2, "·.··x···7··=··21", "····(3)");
    row("mul 3", mul, 1, 3, 3, 7, 2, "·3··x···.··=··21", "····(7)");
    row("mul 4", mul, 1, 4, 3, 7, 2, "·.··=···3··x···7", "···(21)");
    row("mul 5", mul, 1, 5, 3, 7, 2, "21··=···.··x···3", "····(7)");
    row("mul 6", mul, 1, 6, 3, 7, 2, "21··=···7··x·.··", "····(3)");
    // Patterns 7 to 9 hide the sign between the product and a number: 21 itself, 21 + 2 = 23, or
    // 21 - 2 = 19.
    row("mul 7", mul, 1, 7, 3, 7, 2, "·3··x···7··.··21", "····(=)");
    row("mul 8", mul, 1, 8, 3, 7, 2, "·3··x···7··.··23", "····(<)");
    row("mul 9", mul, 1, 9, 3, 7, 2, "·3··x···7··.··19", "····(>)");
    // Patterns 10 to 12 put the compared number first and the product on the right.
    row("mul 10", mul, 1, 10, 3, 7, 2, "21··.···7··x···3", "····(=)");
    row("mul 11", mul, 1, 11, 3, 7, 2, "23··.···7··x···3", "····(>)");
    row("mul 12", mul, 1, 12, 3, 7, 2, "19··.···7··x···3", "····(<)");
    // Two-digit factors and the other levels' draws.
    row("mul 2, level 3, 6 x 10", mul, 3, 2, 6, 10, 1, "·.··x··10··=··60", "····(6)");
    row("mul 5, level 2, 5 x 6", mul, 2, 5, 5, 6, 3, "30··=···.··x···5", "····(6)");
    row("mul 11, level 4, 12 x 7", mul, 4, 11, 12, 7, 3, "87··.···7··x··12", "····(>)");
    // A division draws no pattern, so caso is 0 here; it shows the product divided by the first
    // operand, 21 : 3 = 7, with 3 as the answer.
    row("div", div, 1, 0, 3, 7, 2, "21··:···.··=···7", "····(3)");
    row("div, level 3, 6 x 10", div, 3, 0, 6, 10, 1, "60··:···.··=··10", "····(6)");
    row("div, level 1, 1 x 1", div, 1, 0, 1, 1, 1, "·1··:···.··=···1", "····(1)");
    // 5 + 12 = 17 with scarto 2.
    row("add 1", add, 1, 1, 5, 12, 2, "·5··+··12··=···.", "···(17)");
    row("add 2", add, 1, 2, 5, 12, 2, "·.··+··12··=··17", "····(5)");
    row("add 3", add, 1, 3, 5, 12, 2, "·5··+···.··=··17", "···(12)");
    row("add 4", add, 1, 4, 5, 12, 2, "·.··=···5··+··12", "···(17)");
    row("add 5", add, 1, 5, 5, 12, 2, "17··=···.··+··12", "····(5)");
    row("add 6", add, 1, 6, 5, 12, 2, "17··=··12··+···.", "····(5)");
    row("add 7", add, 1, 7, 5, 12, 2, "·5··+··12··.··17", "····(=)");
    row("add 8", add, 1, 8, 5, 12, 2, "·5··+··12··.··15", "····(>)");
    row("add 9", add, 1, 9, 5, 12, 2, "·5··+··12··.··19", "····(<)");
    row("add 10", add, 1, 10, 5, 12, 2, "17··.··12··+···5", "····(=)");
    row("add 11", add, 1, 11, 5, 12, 2, "19··.··12··+···5", "····(>)");
    row("add 12", add, 1, 12, 5, 12, 2, "15··.··12··+···5", "····(<)");
    row("add 1, level 3, 40 + 45", add, 3, 1, 40, 45, 2, "40··+··45··=···.", "···(85)");
    // Subtraction: minuend 17 = 5 + 12.
    row("sub 1", sub, 1, 1, 5, 12, 2, "17··-··12··=···.", "····(5)");
    row("sub 2", sub, 1, 2, 5, 12, 2, "·.··-··12··=···5", "···(17)");
    row("sub 3", sub, 1, 3, 5, 12, 2, "17··-···.··=···5", "···(12)");
    row("sub 4", sub, 1, 4, 5, 12, 2, "·.··=··17··-··12", "····(5)");
    row("sub 5", sub, 1, 5, 5, 12, 2, "·5··=···.··-··12", "···(17)");
    row("sub 6", sub, 1, 6, 5, 12, 2, "12··=··17··-···.", "····(5)");
    row("sub 7", sub, 1, 7, 5, 12, 2, "17··-···5··.··12", "····(=)");
    // Pattern 8 raises the minuend by scarto, 17 + 2 = 19, and pattern 9 lowers it, 17 - 2 = 15,
    // before the difference is compared with 12.
    row("sub 8", sub, 1, 8, 5, 12, 2, "19··-···5··.··12", "····(>)");
    row("sub 9", sub, 1, 9, 5, 12, 2, "15··-···5··.··12", "····(<)");
    row("sub 10", sub, 1, 10, 5, 12, 2, "·5··.··17··-··12", "····(=)");
    row("sub 11", sub, 1, 11, 5, 12, 2, "·5··.··15··-··12", "····(>)");
    row("sub 12", sub, 1, 12, 5, 12, 2, "·5··.··19··-··12", "····(<)");
    // Level 2 addition draws from 10..39, so 10 and 25 give a minuend of 35.
    row("sub 2, level 2", sub, 2, 2, 10, 25, 1, "·.··-··25··=··10", "···(35)");
    // The compared number of a subtraction may fall below the first operand: 2 + 2 - 3.
    row("sub 9, scarto over numero2", sub, 1, 9, 2, 2, 3, "·1··-···2··.···2", "····(<)");
}

void TestWorksheets::lines()
{
    QFETCH(SheetOp, op);
    QFETCH(int, livello);
    QFETCH(int, caso);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, scarto);
    QFETCH(QString, pupil);
    QFETCH(QString, answer);
    ScriptedSheet f;
    // Slots 6 and 8 sit next to row 7, where the build writes, and must come through untouched.
    f.s.schedaAlunni[6] = f.s.schedaDocenti[8] = QStringLiteral("neighbour");
    f.build(op, livello, caso, a, b, scarto);
    // The scripted draws must all be used up, and the source must not report itself exhausted.
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);

    QCOMPARE(f.pupil(), pupil);
    QCOMPARE(f.teacher(), pupil + blanks("·······") + answer);
    QCOMPARE(f.s.schedaAlunni[6], QStringLiteral("neighbour"));
    QCOMPARE(f.s.schedaDocenti[8], QStringLiteral("neighbour"));
    // A division reports pattern 1 though none was drawn.
    QCOMPARE(f.builder.casoScheda(), op == SheetOp::Div ? 1 : caso);
    const bool signAnswer = answer.contains(u'=') || answer.contains(u'<') || answer.contains(u'>');
    // In an answer part such as four blanks and (<), the sign sits at index 5.
    QCOMPARE(f.builder.segnoScheda(), signAnswer ? answer.mid(5, 1) : QString());
    QCOMPARE(f.s.numero1, a);
    QCOMPARE(f.s.numero2, b);
    QCOMPARE(f.s.scarto, scarto);
    QCOMPARE(sheetLineProblem(f.pupil(), f.teacher()), QString());
}

void TestWorksheets::workedTeacherLines_data()
{
    QTest::addColumn<SheetOp>("op");
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("teacher");
    // The full teacher line is 30 characters: the pupil's 16, seven blanks and the seven-character
    // answer part.
    QTest::newRow("pattern 1") << SheetOp::Mul << 1 << blanks("·3··x···7··=···.··········(21)");
    QTest::newRow("pattern 2") << SheetOp::Mul << 2 << blanks("·.··x···7··=··21···········(3)");
    QTest::newRow("pattern 8") << SheetOp::Mul << 8 << blanks("·3··x···7··.··23···········(<)");
    QTest::newRow("division") << SheetOp::Div << 0 << blanks("21··:···.··=···7···········(3)");
}

void TestWorksheets::workedTeacherLines()
{
    QFETCH(SheetOp, op);
    QFETCH(int, caso);
    QFETCH(QString, teacher);
    ScriptedSheet f;
    f.build(op, 1, caso, 3, 7, 2);
    QCOMPARE(f.teacher(), teacher);
    QCOMPARE(f.pupil(), teacher.left(16));
}

void TestWorksheets::compareNumberNeverNegative_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("scarto");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<int>("numero4");
    // p = 2 and scarto = 3: the compared number is raised to 0 on both sides of the sign.
    QTest::newRow("pattern 9, p 2")
        << 9 << 1 << 2 << 3 << blanks("·1··x···2··.···0···········(>)") << 0;
    QTest::newRow("pattern 12, p 2")
        << 12 << 1 << 2 << 3 << blanks("·0··.···2··x···1···········(<)") << 0;
    // For pattern 12, 1 x 1 = 1 less scarto 3 would be -2, shown as 0 with the sign <.
    QTest::newRow("pattern 12, p 1")
        << 12 << 1 << 1 << 3 << blanks("·0··.···1··x···1···········(<)") << 0;
    // With p = 4 and scarto 3 the compared number 4 - 3 = 1 needs no raising.
    QTest::newRow("pattern 12, p 4, scarto 3")
        << 12 << 2 << 2 << 3 << blanks("·1··.···2··x···2···········(<)") << 1;
    QTest::newRow("pattern 9, p 3, scarto 3")
        << 9 << 1 << 3 << 3 << blanks("·1··x···3··.···0···········(>)") << 0;
}

void TestWorksheets::compareNumberNeverNegative()
{
    QFETCH(int, caso);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, scarto);
    QFETCH(QString, teacher);
    QFETCH(int, numero4);
    ScriptedSheet f;
    f.build(SheetOp::Mul, 1, caso, a, b, scarto);
    QCOMPARE(f.teacher(), teacher);
    // numero4 holds the compared number, and spazio4 the single blank that pads it to two
    // characters.
    QCOMPARE(f.s.numero4, numero4);
    QCOMPARE(f.s.spazio4, QStringLiteral(" "));
    QCOMPARE(sheetLineProblem(f.pupil(), f.teacher()), QString());
}

void TestWorksheets::lineLeavesItsValues()
{
    ScriptedSheet f;
    // Pattern 8 moves numero4 and leaves risultato as the previous line left it.
    f.s.risultato = 5;
    f.build(SheetOp::Mul, 1, 8, 3, 7, 2);
    QCOMPARE(f.s.numero4, 23);
    QCOMPARE(f.s.risultato, 5);
    // The one-digit numbers 3, 7 and 5 each get a padding blank, while the two-digit 23 gets none.
    QCOMPARE(f.s.spazio1, QStringLiteral(" "));
    QCOMPARE(f.s.spazio2, QStringLiteral(" "));
    QCOMPARE(f.s.spazioRis, QStringLiteral(" "));
    QCOMPARE(f.s.spazio4, QString());
    QCOMPARE(f.builder.segnoScheda(), QStringLiteral("<"));
    // A number pattern stores the product and forgets the sign.
    f.build(SheetOp::Mul, 1, 1, 2, 4, 1);
    QCOMPARE(f.s.risultato, 8);
    // numero4 still holds 23 from the line before.
    QCOMPARE(f.s.numero4, 23);
    QCOMPARE(f.s.spazioRis, QStringLiteral(" "));
    QCOMPARE(f.builder.segnoScheda(), QString());
    // The subtraction's sign patterns move risultato itself, and its blank follows it.
    f.build(SheetOp::Sub, 1, 9, 5, 6, 3);
    // Here 5 + 6 = 11 less scarto 3 gives 8.
    QCOMPARE(f.s.risultato, 8);
    QCOMPARE(f.s.spazioRis, QStringLiteral(" "));
    // Every builder and generator re-seeds: the line, then the operands.
    QCOMPARE(f.random.reseeds, 6);
}

void TestWorksheets::noObjectiveOrLevelBuildsEmptyLines_data()
{
    QTest::addColumn<int>("casoMin");
    QTest::addColumn<int>("casoMax");
    QTest::addColumn<int>("livello");
    // Each row leaves the objective outside 1..12, the level outside 1..4, or the pattern range
    // reversed.
    QTest::newRow("screen opened before any choice") << 0 << 0 << 0;
    QTest::newRow("objective, no level") << 1 << 12 << 0;
    QTest::newRow("level, no objective") << 0 << 0 << 2;
    QTest::newRow("pattern 13") << 13 << 13 << 1;
    QTest::newRow("reversed range") << 12 << 1 << 1;
    QTest::newRow("level 5") << 1 << 12 << 5;
    QTest::newRow("negative level") << 1 << 12 << -1;
}

void TestWorksheets::noObjectiveOrLevelBuildsEmptyLines()
{
    QFETCH(int, casoMin);
    QFETCH(int, casoMax);
    QFETCH(int, livello);
    Stato s;
    FakeClock clock;
    MersenneRandom random(clock);
    WorksheetBuilder builder(s, random);
    s.casoMin = int16_t(casoMin);
    s.casoMax = int16_t(casoMax);
    s.livelloScheda = int16_t(livello);
    s.numero1 = 4;
    s.numero2 = 6;
    s.scarto = 2;
    using Build = void (WorksheetBuilder::*)();
    const Build builds[] = {&WorksheetBuilder::GeneraRigaScheda, &WorksheetBuilder::GeneraAddSchede,
                            &WorksheetBuilder::GeneraSotSchede, &WorksheetBuilder::GeneraMolSchede,
                            &WorksheetBuilder::GeneraDivSchede};
    // Slots 1 to 60 are each preset with old text, and i % 5 walks the five builders in turn,
    // twelve rows each.
    for (int i = 1; i <= 60; ++i) {
        s.rigaCorrente = int16_t(i);
        s.schedaAlunni[size_t(i)] = s.schedaDocenti[size_t(i)] = QStringLiteral("old");
        s.tipoOperazioni = 1;
        const Build build = builds[i % 5];
        (builder.*build)();
        QCOMPARE(s.schedaAlunni[size_t(i)], QString());
        QCOMPARE(s.schedaDocenti[size_t(i)], QString());
        QCOMPARE(builder.casoScheda(), 0);
        // Only GeneraRigaScheda moves tipoOperazioni to 6, even when it writes nothing.
        QCOMPARE(s.tipoOperazioni, build == &WorksheetBuilder::GeneraRigaScheda ? 6 : 1);
    }
    // With a level in 1..4 the operands are not checked, since there only the objective is wrong.
    if (livello < 1 || livello > 4) {
        // Nothing is drawn without a level.
        QCOMPARE(s.numero1, 4);
        QCOMPARE(s.numero2, 6);
        QCOMPARE(s.scarto, 2);
    }
}

void TestWorksheets::slotOutsideSheetIsNotStored()
{
    // Slots the test takes as outside the sheet; after a sound first line, building into them must
    // leave both arrays exactly as they were.
    for (int slot : {-1, 91, 32767}) {
        ScriptedSheet f;
        f.build(SheetOp::Mul, 1, 1, 3, 7, 2);
        const auto pupils = f.s.schedaAlunni;
        const auto teachers = f.s.schedaDocenti;
        f.s.rigaCorrente = int16_t(slot);
        f.builder.GeneraMolSchede();
        QCOMPARE(f.s.schedaAlunni, pupils);
        QCOMPARE(f.s.schedaDocenti, teachers);
    }
    // The last slot of the arrays is still a slot.
    ScriptedSheet f;
    // Pattern 1 at level 1 gives the division at kUltimoRegistro a valid objective and level to
    // build with.
    f.s.casoMin = f.s.casoMax = 1;
    f.s.livelloScheda = 1;
    f.s.rigaCorrente = kUltimoRegistro;
    f.builder.GeneraDivSchede();
    QVERIFY(!f.s.schedaAlunni[kUltimoRegistro].isEmpty());
}

void TestWorksheets::rigaSchedaChoosesAndSetsSix_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("pupil");
    QTest::newRow("1: multiplication") << 1 << blanks("·3··x···7··=···.");
    QTest::newRow("2: division") << 2 << blanks("21··:···.··=···7");
}

void TestWorksheets::rigaSchedaChoosesAndSetsSix()
{
    QFETCH(int, choice);
    QFETCH(QString, pupil);
    ScriptedSheet f;
    f.s.tipoOperazioni = 1;
    f.s.casoMin = f.s.casoMax = 1;
    f.s.livelloScheda = 1;
    f.s.rigaCorrente = 7;
    // The first draw picks 1 of 2, multiplication then division; only multiplication draws a
    // pattern, one value from 1, before the operands from 1..10 and scarto.
    f.random.then(choice, 2, 1);
    if (choice == 1)
        f.random.then(1, 1, 1);
    f.random.then(3, 10, 1).then(7, 10, 1).then(2, 3, 1);
    f.builder.GeneraRigaScheda();
    QVERIFY(f.random.fractions.empty());
    QVERIFY(!f.random.exhausted);
    QCOMPARE(f.pupil(), pupil);
    QCOMPARE(f.s.tipoOperazioni, 6);
}

void TestWorksheets::stuckSourceStillEnds_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<int>("livello");
    QTest::addColumn<double>("fraction");
    // Two rule families, four levels and three fractions from the low end to just under 1 make 24
    // rows.
    for (bool product : {false, true}) {
        for (int livello = 1; livello <= 4; ++livello) {
            for (double fraction : {0.0, 0.5, 0.999999}) {
                QTest::addRow("%s level %d at %g", product ? "mul" : "add", livello, fraction)
                    << product << livello << fraction;
            }
        }
    }
}

void TestWorksheets::stuckSourceStillEnds()
{
    QFETCH(bool, product);
    QFETCH(int, livello);
    QFETCH(double, fraction);
    // A rule must exist for each level from 1 to 4.
    const auto rule = product ? productOperandRule(livello) : additionOperandRule(livello);
    QVERIFY(rule);
    StuckRandom random;
    // The stuck source answers every draw with the same fraction, yet drawOperands must still
    // return operands the rule accepts.
    random.fraction = fraction;
    const auto operands = drawOperands(random, *rule);
    QVERIFY(operands);
    QVERIFY(rule->accepts(operands->numero1, operands->numero2, operands->scarto));
    // Every attempt costs at most three draws, and the exact pick one more.
    QVERIFY(random.draws <= 3 * generation::kMaxAttempts + 1);

    // The builders on such a source still write a sound line.
    Stato s;
    WorksheetBuilder builder(s, random);
    s.casoMin = 1;
    s.casoMax = 12;
    s.livelloScheda = int16_t(livello);
    s.rigaCorrente = 1;
    product ? builder.GeneraMolSchede() : builder.GeneraAddSchede();
    QCOMPARE(sheetLineProblem(s.schedaAlunni[1], s.schedaDocenti[1]), QString());
}
