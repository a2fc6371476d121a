// An exercise as data: made as the practice closes it, and read back from the log line the
// practice wrote, for every pattern of every objective; lines this program could not have
// written give nothing.

#include "support/Arithmetic.h"
#include "support/Dotted.h"
#include "support/Fakes.h"

#include "core/Choices.h"
#include "practice/Practice.h"
#include "register/ExerciseRecord.h"

#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

// Registers ExerciseEnd with the meta-type system so it can serve as a QTest data column, as
// readsTheWorkedExamples_data does with addColumn<ExerciseEnd>.
Q_DECLARE_METATYPE(ExerciseEnd)

namespace {

// Indexed by int(Operazione), so the order must follow the enum values 0 to 3 that the data loops
// cast back with Operazione(op).
const int16_t kSetOf[] = {1, 2, 4, 5}; // the operation set of each operation alone
// Used only in data-row titles, in the same order as kSetOf.
const char *const kOperationNames[] = {"add", "sub", "mul", "div"};

// How the pupil closes an exercise.
enum class Finish { Right, Help, Intervention, Leave };

// One way of playing an exercise: the wrong answers (number exercises: "+1" stands for one
// more than the right answer), how it ends and after how long.
struct Style
{
    // Row title in the generated data.
    const char *name;
    // Patterns, not answers: wrongAnswers turns them into the text typed for one exercise.
    QStringList wrong;
    // Decides after the last wrong answer whether help is refused, accepted or left open.
    Finish finish;
    // Added to the moment the exercise was shown. The log keeps whole seconds, so 12.2 reads back
    // as 12 and 0.4 as 0. The two Leave styles use 0, but an unfinished exercise reads back as -1.
    double seconds;
};

const QList<Style> &styles()
{
    // Eight styles, built once. The data test picks one by row % 8, and the random test picks one
    // by pupil() % 8. "intervention" and "help at the third" both give three wrong answers, so the
    // log cannot tell them apart.
    static const QList<Style> all = {
        {"right at once", {}, Finish::Right, 5.5},
        {"wrong then right", {u"+1"_s}, Finish::Right, 12.2},
        {"wrong then help", {u"+1"_s}, Finish::Help, 3.1},
        {"intervention", {u"+1"_s, u"1234"_s, u"1234"_s}, Finish::Intervention, 120.3},
        {"help at the third", {u"+1"_s, u"0"_s, u"1234"_s}, Finish::Help, 40.9},
        {"two wrong then right", {u"+1"_s, u"0"_s}, Finish::Right, 0.4},
        {"left after a wrong answer", {u"0"_s}, Finish::Leave, 0},
        {"left unanswered", {}, Finish::Leave, 0},
    };
    return all;
}

// Operands the generators accept, and their level.
struct Operands
{
    // Level 1 to 4; Run converts it to the zero-based choice.
    int level;
    // Queued as the first operand draw, then expected back as numero1.
    int a;
    // Queued as the second operand draw, then expected back as numero2.
    int b;
};

// Per operation: small and two-digit numbers, the 9/10 edges of the alignment blanks, numbers
// moved by one to 0 or to three digits, a factor above 10.
const QList<Operands> &operandsOf(Operazione op)
{
    // Each list has seven entries. The data test takes list[row % 7] with a row counter that grows
    // across all objectives and operations, so successive patterns of one operation get different
    // operands.
    static const QList<Operands> add
        = {{1, 7, 12}, {1, 9, 1}, {4, 20, 78}, {1, 3, 6}, {2, 25, 35}, {1, 15, 15}, {3, 40, 58}};
    static const QList<Operands> sub
        = {{1, 14, 6}, {1, 9, 8}, {1, 30, 1}, {3, 99, 60}, {1, 10, 9}, {2, 60, 31}, {4, 75, 18}};
    static const QList<Operands> mul
        = {{1, 2, 7}, {1, 2, 5}, {4, 9, 11}, {1, 3, 3}, {1, 2, 15}, {2, 2, 25}, {4, 7, 8}};
    static const QList<Operands> div
        = {{1, 2, 2}, {4, 7, 8}, {4, 11, 9}, {1, 5, 6}, {3, 3, 33}, {1, 15, 2}, {1, 2, 5}};
    // The return after the switch covers Divisione and any other value, so the function always
    // yields a list.
    switch (op) {
    case Operazione::Addizione:
        return add;
    case Operazione::Sottrazione:
        return sub;
    case Operazione::Moltiplicazione:
        return mul;
    case Operazione::Divisione:
        break;
    }
    return div;
}

// Which element each pattern asks for, as the exercise tables give it.
MissingElement expectedMissing(Operazione op, int caso)
{
    using M = MissingElement;
    // Patterns 7 and above ask for the relation sign. Patterns 1 to 6 index the tables with caso -
    // 1, so caso must be at least 1.
    if (caso >= 7)
        return M::Sign;
    static const M usual[]
        = {M::Result, M::FirstTerm, M::SecondTerm, M::Result, M::FirstTerm, M::SecondTerm};
    // Multiplication differs only in patterns 4 to 6. For example, caso 6 asks for the Result in a
    // product but for the SecondTerm elsewhere.
    static const M product[]
        = {M::Result, M::FirstTerm, M::SecondTerm, M::FirstTerm, M::SecondTerm, M::Result};
    return (op == Operazione::Moltiplicazione ? product : usual)[caso - 1];
}

// A practice of one operation, objective and level, played exercise by exercise.
struct Run
{
    // Declared before practice, as are random and clock, because practice is built from them and
    // members are constructed in declaration order.
    Stato s;
    FakeClock clock;
    ScriptedRandom random;
    Practice practice{s, random, clock};
    // Holds the last line the practice emitted through exerciseReady.
    ExerciseLine line;

    // Objective and level are 1-based here and 0-based for chooseObjective and chooseLevel. The
    // connection is made before begin and nextExercise so that every emitted line is caught.
    Run(Operazione op, int objective, int level)
    {
        s.tipoOperazioni = kSetOf[int(op)];
        chooseObjective(s, objective - 1);
        chooseLevel(s, level - 1);
        QObject::connect(&practice, &Practice::exerciseReady,
                         [this](const ExerciseLine &l) { line = l; });
        practice.begin();
    }

    // Queues the draws of operands a and b and of the pattern, as the generators take them.
    void script(Operazione op, int a, int b, int caso)
    {
        // By default an operand is drawn from k values starting at numMin.
        int k = s.numMax - s.numMin + 1;
        int base = s.numMin;
        if (op == Operazione::Addizione) {
            // Addition uses fixed ranges per level. Level 2 gives k 30 and base 20, so 30 values
            // from 20. Level 4 gives 90 values from 20, which holds the {4, 20, 78} operands.
            static const int rows[4][2] = {{20, 1}, {30, 20}, {60, 20}, {90, 20}};
            k = rows[s.livello - 1][0];
            base = rows[s.livello - 1][1];
        } else if (op != Operazione::Sottrazione && (s.livello == 2 || s.livello == 3)) {
            // For example, a numMax of 20 would give k 9, so 9 values from 2.
            k = s.numMax / 2 - 1; // no pair of the range keeps the product below its top
            base = 2;
        }
        // Queued in the order the generators draw: a, then b, then the pattern within
        // casoMin..casoMax.
        random.then(a, k, base).then(b, k, base).then(caso, s.casoMax - s.casoMin + 1, s.casoMin);
    }

    void type(const QString &answer)
    {
        // Digits are pressed one by one. Any other character is sent as its index in "=<>": '=' is
        // 0, '<' is 1 and '>' is 2.
        for (const QChar c : answer) {
            if (c.isDigit())
                practice.pressDigit(c.digitValue());
            else
                practice.pressSign(int(QStringLiteral("=<>").indexOf(c)));
        }
    }

    // Plays the exercise on screen; gives the end the practice knows, and the answers given.
    ExerciseEnd play(const QStringList &wrong, Finish finish, double seconds, QStringList &given)
    {
        // The closing time is set from this moment rather than advanced per answer, so the logged
        // duration is exactly `seconds` however many wrong answers come first.
        const float shownAt = clock.now;
        const QString right = s.rispostaEsatta.trimmed();
        for (int n = 0; n < wrong.size(); ++n) {
            type(wrong[n]);
            // Records what the practice holds as the pupil's answer after typing, so the test
            // compares the log against the practice's own text.
            given << s.rispostaAlunno;
            practice.verify();
            const bool last = n == wrong.size() - 1;
            // For Right and Intervention, even the last offer of help is refused. For Help the
            // offer stays open to be accepted. For Leave it simply stays open.
            if (last && finish != Finish::Right && finish != Finish::Intervention)
                break; // the help question stays open, or is answered "Sì" below
            practice.refuseHelp();
        }
        // One jump of the clock before closing; Leave styles move it by 0.
        clock.now = float(shownAt + seconds);
        switch (finish) {
        case Finish::Right:
            type(right);
            // The right answer is logged among the answers, so it joins the list of given answers
            // too.
            given << right;
            practice.verify();
            return ExerciseEnd::Right;
        case Finish::Help:
            practice.acceptHelp();
            return ExerciseEnd::Help;
        case Finish::Intervention:
            practice.confirmIntervention();
            return ExerciseEnd::Intervention;
        case Finish::Leave:
            // Nothing is pressed; the exercise stays open and the caller expects an Unfinished
            // end.
            break;
        }
        return ExerciseEnd::Unfinished;
    }
};

// Wrong answers of a style for this exercise: "+1" one more than the right number; for a sign
// exercise the other signs in turn.
QStringList wrongAnswers(const QStringList &pattern, const QString &right, bool sign)
{
    QStringList wrong;
    // Only meaningful for sign exercises: removing the right sign leaves two others. For example,
    // right "<" leaves "=>".
    QString others = QStringLiteral("=<>").remove(right);
    for (int n = 0; n < pattern.size(); ++n) {
        // For a sign exercise only the pattern's length counts. Three wrong answers for right "<"
        // are "=", ">", "=", and none equals the right sign.
        if (sign)
            wrong << QString(others.at(n % 2));
        else if (pattern[n] == u"+1")
            wrong << QString::number(right.toInt() + 1);
        else
            wrong << pattern[n];
    }
    return wrong;
}

// What a line read back must say of how the exercise ended: the log marks help and the
// intervention alike, and tells them apart only by the number of wrong answers before.
ExerciseEnd readBackEnd(ExerciseEnd end, int wrong)
{
    // "wrong then help" has one wrong answer and stays Help. "help at the third" and
    // "intervention" both have three and read back as HelpOrIntervention.
    if (end == ExerciseEnd::Intervention || (end == ExerciseEnd::Help && wrong == 3))
        return ExerciseEnd::HelpOrIntervention;
    return end;
}

// Empty when the record's line, with the right answer in its missing place, is true, and its
// operation is the one the line shows.
QString recordProblem(const ExerciseRecord &r)
{
    // The five places of the shown line; the missing place must hold nothing, and the right answer
    // goes in it.
    QStringList places(r.shown.begin(), r.shown.end());
    if (!places[r.missingPlace].isEmpty())
        return u"the missing place is not empty"_s;
    const Operation op = operationOf(r);
    // Indexed by the operation value, in the same order as kSetOf.
    const QString sign = QStringList{u"+"_s, u"-"_s, u"x"_s, u":"_s}[int(op.operation)];
    if (!r.asksSign()) {
        places[r.missingPlace] = r.rightAnswer;
        // "x op y = z" or "z = x op y"
        const bool operatorFirst = places[3] == u"=";
        const QStringList xyz = operatorFirst ? QStringList{places[0], places[2], places[4]}
                                              : QStringList{places[2], places[4], places[0]};
        if ((operatorFirst ? places[1] : places[3]) != sign)
            return u"the operation is not the line's"_s;
        const auto x = number(xyz[0]), y = number(xyz[1]), z = number(xyz[2]);
        // number and apply yield empty optionals on text they cannot use, which makes the check
        // fail instead of comparing garbage.
        if (!x || !y || !z || apply(*x, sign, *y) != z)
            return u"the right answer does not make the line true"_s;
        // operationOf must give the same three numbers the line shows, in the same roles.
        if (*x != op.x || *y != op.y || *z != op.z)
            return u"operationOf gives %1 %2 %3 %4"_s.arg(op.x).arg(sign).arg(op.y).arg(op.z);
        return QString();
    }
    // The sign goes in place 3 for "x op y ? n" and in place 1 for "n ? x op y".
    const bool onLeft = r.missingPlace == 3;
    const auto x = number(places[onLeft ? 0 : 2]), y = number(places[onLeft ? 2 : 4]),
               n = number(places[onLeft ? 4 : 0]);
    // v is empty when an operand is unreadable or apply gives nothing.
    const auto v = x && y ? apply(*x, places[onLeft ? 1 : 3], *y) : std::nullopt;
    if (!n || !v)
        return u"the sign line cannot be worked out"_s;
    // The relation is read left to right as shown. For "1 ? 4 : 2", n is 1 and v is 2, so left 1
    // and right 2 give "<".
    const int left = onLeft ? *v : *n, right = onLeft ? *n : *v;
    const QString relation = left == right ? u"="_s : left < right ? u"<"_s : u">"_s;
    if (relation != r.rightAnswer)
        return u"the relation is %1"_s.arg(relation);
    // In a sign line the operation's result is the worked-out v, not the number on the other side.
    if (*x != op.x || *y != op.y || *v != op.z)
        return u"operationOf gives %1 %2 %3 = %4"_s.arg(op.x).arg(sign).arg(op.y).arg(op.z);
    return QString();
}

} // namespace

// Each slot pair is a QTest data function and its test of the same name, run once per data row.
class TestExerciseRecord : public QObject
{
    Q_OBJECT

private slots:
    // Every pattern of every objective with each operation, played in every way, read back.
    void readBackFromThePracticesLines_data()
    {
        QTest::addColumn<int>("objective");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("style");
        // Counts every row over all objectives, patterns and operations. It cycles the seven
        // operand sets and the eight styles together: row 9, for example, takes operands list[2]
        // and style 1, "wrong then right".
        int row = 0;
        for (int objective = 1; objective <= 6; ++objective) {
            // Objectives are 1-based here. Each one gives its own range of patterns.
            const Objective &o = kObjectives[size_t(objective - 1)];
            for (int caso = o.casoMin; caso <= o.casoMax; ++caso) {
                for (int op = 0; op < 4; ++op, ++row) {
                    const QList<Operands> &list = operandsOf(Operazione(op));
                    const Operands &n = list[row % list.size()];
                    const int style = row % int(styles().size());
                    QTest::addRow("objective %d, %s %d, %d and %d, level %d, %s", objective,
                                  kOperationNames[op], caso, n.a, n.b, n.level,
                                  styles()[style].name)
                        << objective << op << n.level << n.a << n.b << caso << style;
                }
            }
        }
    }
    void readBackFromThePracticesLines()
    {
        QFETCH(int, objective);
        QFETCH(int, operation);
        QFETCH(int, level);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, caso);
        QFETCH(int, style);
        const auto op = Operazione(operation);
        // Each row plays the operation alone, at the operands' own level.
        Run run(op, objective, level);
        run.script(op, a, b, caso);
        // Consumes the queued draws. The three checks below confirm they landed where the script
        // meant.
        run.practice.nextExercise();
        QCOMPARE(run.s.caso, int16_t(caso));
        QCOMPARE(run.s.numero1, int16_t(a));
        QCOMPARE(run.s.numero2, int16_t(b));
        // The practice must not have asked for more draws than were queued.
        QVERIFY(!run.random.exhausted);

        const Style &how = styles()[style];
        // Taken from the emitted line, the same source closedExercise gets below.
        const QString right = run.line.rispostaEsatta.trimmed();
        const QStringList wrong = wrongAnswers(how.wrong, right, caso >= 7);
        QStringList given;
        const ExerciseEnd end = run.play(wrong, how.finish, how.seconds, given);
        // The first exercise's line sits at index 1, as i + 1 in the random test also shows.
        const QString logged = run.s.registro[1];

        const std::optional<ExerciseRecord> read = exerciseFromLogLine(logged);
        QVERIFY2(read, qPrintable(logged));
        QCOMPARE(read->operation, op);
        QCOMPARE(read->pattern, caso);
        QCOMPARE(read->numero1, a);
        QCOMPARE(read->numero2, b);
        QCOMPARE(read->rightAnswer, right);
        QCOMPARE(read->missing, expectedMissing(op, caso));
        QCOMPARE(read->answers, given);
        QCOMPARE(read->end, readBackEnd(end, int(wrong.size())));
        // Whole seconds from int truncation; an exercise left open reads back as -1.
        QCOMPARE(read->seconds, end == ExerciseEnd::Unfinished ? -1 : int(how.seconds));
        QVERIFY(!read->fromReview);
        const QString problem = recordProblem(*read);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + u": "_s + logged));

        // As the practice makes it when the exercise closes: the same, but it knows the end.
        const std::optional<ExerciseRecord> closed = closedExercise(run.line, run.s, end, true);
        QVERIFY(closed);
        QCOMPARE(closed->end, end);
        QVERIFY(closed->fromReview);
        // Only the end and fromReview may differ. Once they are copied over, every field must
        // match the read-back record.
        ExerciseRecord same = *closed;
        same.end = read->end;
        same.fromReview = false;
        QCOMPARE(same, *read);
    }

    // The exercise texts of the exercise tables' worked examples, read back.
    void readsTheWorkedExamples_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<ExerciseEnd>("end");
        QTest::addColumn<int>("seconds");
        const auto row
            = [](const char *name, const char *line, Operazione op, int caso, int a, int b,
                 const char *shown, QStringList answers, ExerciseEnd end, int seconds) {
                  // The strings go through blanks() before parsing. In them, '*' follows a wrong
                  // answer, a right answer has no mark, and '°' follows an answer that the pupil
                  // did not give: "5*···4°" reads back with answers {5} only.
                  QTest::newRow(name) << blanks(line) << int(op) << caso << a << b
                                      << QString::fromUtf8(shown) << answers << end << seconds;
              };
        row("addition, one wrong", "··7·+··12·=·.·····r.·18*··19··.............·(s.·5)",
            Operazione::Addizione, 1, 7, 12, "7 + 12 = ?", {u"18"_s, u"19"_s}, ExerciseEnd::Right,
            5);
        row("addition 12, shown at the third",
            "·12·.··10·+···3···r.··>*···=*···>*···<°··...(s.120)", Operazione::Addizione, 12, 3, 10,
            "12 ? 10 + 3", {u">"_s, u"="_s, u">"_s}, ExerciseEnd::HelpOrIntervention, 120);
        row("addition, help after one", "··9·+··.··=··13···r.··5*···4°··.............(s.·3)",
            Operazione::Addizione, 3, 9, 4, "9 + ? = 13", {u"5"_s}, ExerciseEnd::Help, 3);
        row("subtraction left open", "14·-··6·=·.·", Operazione::Sottrazione, 1, 14, 6,
            "14 - 6 = ?", {}, ExerciseEnd::Unfinished, -1);
        row("subtraction 6", "·8·=·15·-·.·", Operazione::Sottrazione, 6, 15, 7, "8 = 15 - ?", {},
            ExerciseEnd::Unfinished, -1);
        row("multiplication 2, the product blank-led",
            "·.·x··3·=··12··4··.........................·(s.·2)", Operazione::Moltiplicazione, 2, 3,
            4, "? x 3 = 12", {u"4"_s}, ExerciseEnd::Right, 2);
        row("multiplication 9 moves a factor", "·1·x··7·.·14··<··..........................·(s.11)",
            Operazione::Moltiplicazione, 9, 2, 7, "1 x 7 ? 14", {u"<"_s}, ExerciseEnd::Right, 11);
        row("division 12", "·1·.··4·:··2", Operazione::Divisione, 12, 2, 2, "1 ? 4 : 2", {},
            ExerciseEnd::Unfinished, -1);
        row("subtraction 12 shows 0", "·0·.··9·-··8··>*·", Operazione::Sottrazione, 12, 9, 8,
            "0 ? 9 - 8", {u">"_s}, ExerciseEnd::Unfinished, -1);
        // A three-digit wrong answer stands right after the text's last number.
        row("an answer against the text", "·.·-·39·=·60100*··99··.....................·(s.12)",
            Operazione::Sottrazione, 2, 99, 60, "? - 39 = 60", {u"100"_s, u"99"_s},
            ExerciseEnd::Right, 12);
        // 38 characters and more before the closing part: no dots.
        row("no room for dots", "··7·+··12·=·.·····r.·18*··1234*··1234*··19°··(s.·5)",
            Operazione::Addizione, 1, 7, 12, "7 + 12 = ?", {u"18"_s, u"1234"_s, u"1234"_s},
            ExerciseEnd::HelpOrIntervention, 5);
    }
    void readsTheWorkedExamples()
    {
        QFETCH(QString, line);
        const std::optional<ExerciseRecord> r = exerciseFromLogLine(line);
        QVERIFY(r);
        QFETCH(int, operation);
        QCOMPARE(int(r->operation), operation);
        QTEST(r->pattern, "caso");
        QTEST(r->numero1, "a");
        QTEST(r->numero2, "b");
        QTEST(shownText(*r), "shown");
        QTEST(r->answers, "answers");
        QTEST(r->end, "end");
        QTEST(r->seconds, "seconds");
    }

    // Lines this program could not have written: nothing, never a guess.
    void refusesWhatItCannotRead_data()
    {
        // Each row breaks a readable line in one respect. For example, "dots one short" has 12
        // padding dots where the first worked example has 13.
        QTest::addColumn<QString>("line");
        const auto row
            = [](const char *name, const char *line) { QTest::newRow(name) << blanks(line); };
        row("empty", "");
        row("blanks", "·····");
        row("cut in the exercise", "··7·+··12");
        row("addition without its marker", "··7·+··12·=·.·");
        row("a blank of alignment missing", "·7·+··12·=·.·····r.");
        row("a leading zero", "·07·+··12·=·.·····r.");
        row("a number of four digits", "1000·+··12·=·.·····r.");
        row("two answer boxes", "··.·+··.··=··13···r.");
        row("no answer box", "··7·+··12·=··19·····r.");
        row("no operator", "··7·?··12·=·.·····r.");
        row("operator and sign swapped wrongly", "··7·=··12·=·.·····r.");
        row("a division that is not exact", "·7·:··2·=·.·");
        row("a factor 0", "·.·x··0·=··0");
        row("an addend 0", "··0·+···5·=·.·····r.");
        row("a subtraction below 0", "·5·-··.·=··9");
        row("a sign line no pattern makes", "14·-··2·.·10");
        row("a sign line off by two", "··8·+···5·.··15···r.");
        row("judged right with a wrong number",
            "··7·+··12·=·.·····r.·18··..................·(s.·5)");
        row("shown with a wrong number", "··9·+··.··=··13···r.··5*···5°··.............(s.·3)");
        row("a wrong answer that is right", "··7·+··12·=·.·····r.·19*··19··.............·(s.·5)");
        row("dots one short", "··7·+··12·=·.·····r.·18*··19··............·(s.·5)");
        row("dots one too many", "··7·+··12·=·.·····r.·18*··19··..............·(s.·5)");
        row("seconds without their blank", "··7·+··12·=·.·····r.·18*··19··.............·(s.5)");
        row("seconds with a blank too many", "··7·+··12·=·.·····r.·18*··19··.............·(s.·12)");
        row("seconds unclosed", "··7·+··12·=·.·····r.·18*··19··.............·(s.·5");
        row("seconds not a number", "··7·+··12·=·.·····r.·18*··19··.............·(s.·x)");
        row("something after the seconds", "··7·+··12·=·.·····r.·18*··19··.............·(s.·5)·");
        row("an answer out of its column", "··7·+··12·=·.·····r.18*··19··.............·(s.·5)");
        row("a wrong answer out of its column", "··7·+··12·=·.·····r.18*·");
        row("the right answer out of its column",
            "··7·+··12·=·.·····r.·18*·19··.............·(s.·5)");
        row("a wrong answer without its blank", "··7·+··12·=·.·····r.·18*");
        row("an empty wrong answer", "··7·+··12·=·.·····r.···*·");
        row("five digits", "··7·+··12·=·.·····r.12345*·");
        row("a sign in a number exercise", "··7·+··12·=·.·····r.··=*·");
        row("a number in a sign exercise", "··8·+···5·.··13···r.·12*·");
        row("four wrong answers", "··7·+··12·=·.·····r.·18*··17*··16*··15*·");
        row("right after three wrong answers", "··7·+··12·=·.·····r.·18*··17*··16*··19··...(s.·5)");
        row("shown without a wrong answer", "··7·+··12·=·.·····r.·19°··..................(s.·5)");
        row("blanks after the last answer", "··7·+··12·=·.·····r.·18*···");
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, line);
        const std::optional<ExerciseRecord> r = exerciseFromLogLine(line);
        // On a wrong parse the message shows what was read.
        QVERIFY2(!r, r ? qPrintable(shownText(*r)) : "");
    }

    // Whole practices of every operation set, objective and level, drawn at random and played at
    // random: every line reads back as the exercise the practice closed.
    void everyLineOfRandomPracticesReadsBack()
    {
        // A fixed seed makes the pupil's choices, and so every run, the same each time.
        std::mt19937 pupil(7);
        int lines = 0;
        for (int set = 1; set <= 7; ++set) {
            for (int objective = 1; objective <= 6; ++objective) {
                for (int level = 1; level <= 4; ++level) {
                    // The operation only picks the first set; the next line replaces it. The seed
                    // is distinct for each triple because objective and level stay below 10: set
                    // 3, objective 2, level 4 gives 324.
                    Run run(Operazione::Addizione, objective, level);
                    run.s.tipoOperazioni = int16_t(set);
                    run.random = ScriptedRandom(quint64(set * 100 + objective * 10 + level));
                    for (int i = 0; i < Practice::kExercisesPerPractice; ++i) {
                        run.practice.nextExercise();
                        const QString right = run.s.rispostaEsatta.trimmed();
                        const Style &how = styles()[pupil() % styles().size()];
                        QStringList given;
                        // The pattern of the exercise just drawn decides whether the wrong answers
                        // are signs.
                        const QStringList wrong = wrongAnswers(how.wrong, right, run.s.caso >= 7);
                        const ExerciseEnd end = run.play(wrong, how.finish, how.seconds, given);
                        const QString logged = run.s.registro[size_t(i + 1)];
                        // Built as the practice closes it, with the exact end. It is compared with
                        // the read-back line after its end is replaced by the reading the log
                        // allows.
                        const auto closed = closedExercise(run.line, run.s, end, false);
                        const auto read = exerciseFromLogLine(logged);
                        QVERIFY2(closed && read, qPrintable(logged));
                        QCOMPARE(read->numero1, int(run.s.numero1));
                        QCOMPARE(read->numero2, int(run.s.numero2));
                        QCOMPARE(read->pattern, int(run.s.caso));
                        QCOMPARE(read->answers, given);
                        QCOMPARE(read->end, readBackEnd(end, int(wrong.size())));
                        ExerciseRecord same = *closed;
                        same.end = read->end;
                        QCOMPARE(same, *read);
                        const QString problem = recordProblem(*read);
                        QVERIFY2(problem.isEmpty(), qPrintable(problem + u": "_s + logged));
                        ++lines;
                    }
                }
            }
        }
        // Checks that no practice was cut short: 7 sets, 6 objectives and 4 levels, each a whole
        // practice.
        QCOMPARE(lines, 7 * 6 * 4 * Practice::kExercisesPerPractice);
    }

    void closedExerciseNeedsAnExercise()
    {
        Stato s;
        // Patterns run 1 to 12, as the worked examples and the tables show, so 13 names no
        // exercise.
        ExerciseLine line; // caso outside 1..12: nothing was built
        line.caso = 13;
        QVERIFY(!closedExercise(line, s, ExerciseEnd::Right, false));
    }

    // A practice's counts of helps and interventions settle the answers shown after three wrong
    // ones where they leave a single reading.
    void settlesShownAnswersByThePracticesCounts_data()
    {
        QTest::addColumn<QList<int>>("ends"); // ExerciseEnd of each exercise
        QTest::addColumn<int>("helps");
        QTest::addColumn<int>("interventions");
        QTest::addColumn<QList<int>>("settled");
        // O stands for HelpOrIntervention, the ends a log line cannot tell apart.
        const int R = int(ExerciseEnd::Right), H = int(ExerciseEnd::Help),
                  I = int(ExerciseEnd::Intervention), O = int(ExerciseEnd::HelpOrIntervention);
        // The practice counted one help, and the one H already accounts for it, so both O ends
        // become interventions. In "all helps", three helps are the H plus the two O ends.
        QTest::newRow("all interventions") << QList{R, O, H, O} << 1 << 2 << QList{R, I, H, I};
        QTest::newRow("all helps") << QList{O, H, O} << 3 << 0 << QList{H, H, H};
        // Two O ends, one help and one intervention: either assignment fits, so nothing changes.
        QTest::newRow("one of each: either could be either")
            << QList{O, O} << 1 << 1 << QList{O, O};
        // No helps counted while an H is present, and two interventions for a single O: the counts
        // leave no reading, so the ends stay as they are.
        QTest::newRow("counts that do not fit") << QList{O, H} << 0 << 0 << QList{O, H};
        QTest::newRow("too many interventions") << QList{O} << 0 << 2 << QList{O};
        QTest::newRow("nothing to settle") << QList{R, H} << 1 << 0 << QList{R, H};
    }
    void settlesShownAnswersByThePracticesCounts()
    {
        QFETCH(QList<int>, ends);
        QFETCH(int, helps);
        QFETCH(int, interventions);
        QFETCH(QList<int>, settled);
        QList<ExerciseRecord> exercises;
        for (const int end : ends) {
            ExerciseRecord e;
            e.end = ExerciseEnd(end);
            exercises << e;
        }
        // Rewrites the ends in place from the practice's counts.
        settleShownAnswers(exercises, helps, interventions);
        QList<int> after;
        for (const ExerciseRecord &e : exercises)
            after << int(e.end);
        QCOMPARE(after, settled);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestExerciseRecord)
#include "tst_exerciseRecord.moc"
