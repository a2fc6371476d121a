/*
 * Helpers the worksheet tests share. ScriptedSheet::build queues on a scripted source exactly the
 * draws one line needs, the pattern first unless dividing, then both operands and scarto, and
 * calls buildLine, which maps a SheetOp to its WorksheetBuilder method. numbersShown and
 * sheetLineProblem read a built line back without the builder; the latter returns an empty string
 * for a sound pupil and teacher pair, or a message naming the first rule the pair breaks.
 */
#include "WorksheetsTest.h"

#include "support/Arithmetic.h"

#include <QRegularExpression>

#include <optional>

void ScriptedSheet::build(SheetOp op, int livello, int caso, int a, int b, int scarto)
{
    // The draws of the operands at each level, as the level tables give them.
    static const int addDraws[5][2] = {{0, 0}, {20, 2}, {30, 10}, {60, 20}, {90, 20}};
    static const int molDraws[5][2] = {{0, 0}, {10, 1}, {10, 5}, {15, 5}, {15, 5}};
    s.casoMin = 1;
    s.casoMax = 12;
    s.livelloScheda = int16_t(livello);
    s.rigaCorrente = 7;
    // A division has a single pattern, so no pattern draw is queued for it.
    if (op != SheetOp::Div)
        random.then(caso, 12, 1);
    const bool additive = op == SheetOp::Add || op == SheetOp::Sub;
    const int k = additive ? addDraws[livello][0] : molDraws[livello][0];
    const int base = additive ? addDraws[livello][1] : molDraws[livello][1];
    // The queue must follow the builder's own draw order; the tests check it is used up exactly.
    random.then(a, k, base).then(b, k, base).then(scarto, 3, 1);
    buildLine(builder, op);
}

void buildLine(worksheets::WorksheetBuilder &builder, SheetOp op)
{
    switch (op) {
    case SheetOp::Add:
        return builder.GeneraAddSchede();
    case SheetOp::Sub:
        return builder.GeneraSotSchede();
    case SheetOp::Mul:
        return builder.GeneraMolSchede();
    case SheetOp::Div:
        return builder.GeneraDivSchede();
    }
}

namespace {

// A number of a sheet line: one or two digits, nothing else.
std::optional<int> sheetNumber(const QString &token)
{
    // Anchored at both ends, so '-2', '100' and '.' all give no number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    return digits.match(token).hasMatch() ? number(token) : std::nullopt;
}

} // namespace

QList<int> numbersShown(const QString &pupil)
{
    QList<int> numbers;
    for (const QString &token : pupil.split(u' ', Qt::SkipEmptyParts)) {
        // Every token that number turns into a value is kept, whatever its size, so the caller's
        // range check sees it.
        if (const auto value = number(token))
            numbers << *value;
    }
    return numbers;
}

QString sheetLineProblem(const QString &pupil, const QString &teacher)
{
    // A teacher line is the pupil's 16 characters, seven blanks and a seven-character answer part,
    // such as three blanks then (21).
    if (pupil.size() != 16)
        return QStringLiteral("pupil's line '%1' is not 16 characters").arg(pupil);
    if (!teacher.startsWith(pupil + QStringLiteral("       ")))
        return QStringLiteral("teacher's line '%1' does not continue '%2'").arg(teacher, pupil);
    const QString answerPart = teacher.mid(pupil.size() + 7);
    static const QRegularExpression answerForm(QStringLiteral("^ +\\((.+)\\)$"));
    const auto match = answerForm.match(answerPart);
    if (answerPart.size() != 7 || !match.hasMatch())
        return QStringLiteral("answer part '%1' is not seven characters").arg(answerPart);
    const QString answer = match.captured(1);

    QStringList tokens = pupil.split(u' ', Qt::SkipEmptyParts);
    // A sound line reads number, operator, number, operator, number, with exactly one of them
    // replaced by the dot.
    if (tokens.size() != 5 || tokens.count(QStringLiteral(".")) != 1)
        return QStringLiteral("'%1' is not five parts with one dot").arg(pupil);
    const qsizetype dot = tokens.indexOf(QStringLiteral("."));

    // A dot in an operator position is the missing relation sign. For '3 x 7 . 23' the dot is at
    // 3, the left side works out 3 x 7 = 21 and the right is 23, so the answer must be <.
    if (dot == 1 || dot == 3) {
        const qsizetype other = dot == 1 ? 3 : 1;
        if (!isOperator(tokens[other]))
            return QStringLiteral("no operator beside the missing sign in '%1'").arg(pupil);
        const auto t0 = sheetNumber(tokens[0]), t2 = sheetNumber(tokens[2]),
                   t4 = sheetNumber(tokens[4]);
        if (!t0 || !t2 || !t4)
            return QStringLiteral("'%1' shows a number outside 0..99").arg(pupil);
        const auto left = other == 1 ? apply(*t0, tokens[1], *t2) : t0;
        const auto right = other == 1 ? t4 : apply(*t2, tokens[3], *t4);
        if (!left || !right)
            return QStringLiteral("'%1' cannot be worked out").arg(pupil);
        const QString relation = *left == *right ? QStringLiteral("=")
            : *left < *right                     ? QStringLiteral("<")
                                                 : QStringLiteral(">");
        if (answer != relation)
            return QStringLiteral("'%1' needs %2, the answer is %3").arg(pupil, relation, answer);
        return QString();
    }

    // Otherwise the dot hides a number: the answer goes in its place and the equation must hold,
    // so for '. x 7 = 21' the answer 3 gives 3 x 7 = 21.
    if (!sheetNumber(answer))
        return QStringLiteral("answer '%1' of '%2' is not a number").arg(answer, pupil);
    tokens[dot] = answer;
    const auto t0 = sheetNumber(tokens[0]), t2 = sheetNumber(tokens[2]),
               t4 = sheetNumber(tokens[4]);
    if (!t0 || !t2 || !t4)
        return QStringLiteral("'%1' shows a number outside 0..99").arg(pupil);
    std::optional<int> left, right;
    if (isOperator(tokens[1]) && tokens[3] == u"=") {
        left = apply(*t0, tokens[1], *t2);
        right = t4;
    } else if (tokens[1] == u"=" && isOperator(tokens[3])) {
        left = t0;
        right = apply(*t2, tokens[3], *t4);
    }
    // A line matching neither shape leaves both sides empty and fails here.
    if (!left || !right || *left != *right)
        return QStringLiteral("%1 does not complete '%2'").arg(answer, pupil);
    return QString();
}
