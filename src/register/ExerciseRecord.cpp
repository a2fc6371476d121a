#include "register/ExerciseRecord.h"

#include "core/Stato.h"
#include "generation/LogLine.h"
#include "generation/Patterns.h"

#include <QStringView>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The largest number a line shows: three digits at most.
constexpr int kLargestShown = 999;
// Answers are typed on a keypad that keeps at most four digits.
constexpr qsizetype kLongestAnswer = 4;
// The most wrong answers an exercise can take: the third "No" brings the intervention.
constexpr int kMostWrongAnswers = 3;

QString operatorOf(Operazione operation)
{
    switch (operation) {
    case Operazione::Addizione:
        return u"+"_s;
    case Operazione::Sottrazione:
        return u"-"_s;
    case Operazione::Moltiplicazione:
        return u"x"_s;
    case Operazione::Divisione:
        return u":"_s;
    }
    return QString();
}

std::optional<Operazione> operationOf(QStringView text)
{
    for (const Operazione operation : {Operazione::Addizione, Operazione::Sottrazione,
                                       Operazione::Moltiplicazione, Operazione::Divisione}) {
        if (text == operatorOf(operation))
            return operation;
    }
    return std::nullopt;
}

// x op y; a division only when it comes out exact.
std::optional<int> apply(Operazione operation, int x, int y)
{
    switch (operation) {
    case Operazione::Addizione:
        return x + y;
    case Operazione::Sottrazione:
        return x - y;
    case Operazione::Moltiplicazione:
        return x * y;
    case Operazione::Divisione:
        if (y != 0 && x % y == 0)
            return x / y;
        return std::nullopt;
    }
    return std::nullopt;
}

// An exact quotient, or nothing.
std::optional<int> exactQuotient(int x, int y)
{
    return apply(Operazione::Divisione, x, y);
}

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A number as a line shows it: plain digits, at most three.
std::optional<int> shownNumber(QStringView text)
{
    if (text.size() > 3 || !isDigits(text))
        return std::nullopt;
    return text.toInt();
}

// The first blank-separated words of a line, at most `count`.
QList<QStringView> firstWords(QStringView line, int count)
{
    QList<QStringView> words;
    qsizetype pos = 0;
    while (words.size() < count && pos < line.size()) {
        while (pos < line.size() && line[pos] == u' ')
            ++pos;
        const qsizetype start = pos;
        while (pos < line.size() && line[pos] != u' ')
            ++pos;
        if (pos > start)
            words << line.mid(start, pos - start);
    }
    return words;
}

// What the generator drew and the builder made of it.
struct Drawn
{
    Operazione operation;
    int caso;
    int numero1;
    int numero2;
};

// Patterns 1..6: the line reads "x op y = z" (the operator first) or "z = x op y", one of the
// three numbers missing. Works out the missing one, then the pattern and the drawn numbers.
std::optional<Drawn> drawnFromNumberLine(Operazione op, bool operatorFirst, int missingPlace,
                                         std::array<int, 3> numbers)
{
    // numbers[k] stands at place 2k.
    const int xPlace = operatorFirst ? 0 : 2;
    const int yPlace = operatorFirst ? 2 : 4;
    const int zPlace = operatorFirst ? 4 : 0;
    int x = numbers[size_t(xPlace / 2)];
    int y = numbers[size_t(yPlace / 2)];
    int z = numbers[size_t(zPlace / 2)];
    std::optional<int> solved;
    if (missingPlace == zPlace) {
        solved = apply(op, x, y);
    } else if (missingPlace == xPlace) {
        switch (op) {
        case Operazione::Addizione:
            solved = z - y;
            break;
        case Operazione::Sottrazione:
            solved = z + y;
            break;
        case Operazione::Moltiplicazione:
            solved = exactQuotient(z, y);
            break;
        case Operazione::Divisione:
            solved = z * y;
            break;
        }
    } else {
        switch (op) {
        case Operazione::Addizione:
            solved = z - x;
            break;
        case Operazione::Sottrazione:
            solved = x - z;
            break;
        case Operazione::Moltiplicazione:
            solved = exactQuotient(z, x);
            break;
        case Operazione::Divisione:
            solved = exactQuotient(x, z);
            break;
        }
    }
    if (!solved || *solved < 0)
        return std::nullopt;
    if (missingPlace == xPlace)
        x = *solved;
    else if (missingPlace == yPlace)
        y = *solved;
    else
        z = *solved;

    int caso = 0;
    if (operatorFirst) {
        caso = missingPlace == 4 ? 1 : missingPlace == 0 ? 2 : 3;
    } else if (op == Operazione::Moltiplicazione) {
        caso = missingPlace == 2 ? 4 : missingPlace == 4 ? 5 : 6;
    } else {
        caso = missingPlace == 0 ? 4 : missingPlace == 2 ? 5 : 6;
    }

    // Where the builder put a (numero1) and b (numero2) in x op y = z.
    switch (op) {
    case Operazione::Addizione:
        return caso == 6 ? Drawn{op, caso, y, x} : Drawn{op, caso, x, y};
    case Operazione::Sottrazione:
        return caso == 2 ? Drawn{op, caso, x, z} : Drawn{op, caso, x, y};
    case Operazione::Moltiplicazione:
        return caso == 2 || caso == 5 ? Drawn{op, caso, y, x} : Drawn{op, caso, x, y};
    case Operazione::Divisione:
        return caso == 2 || caso == 3 ? Drawn{op, caso, y, z} : Drawn{op, caso, z, y};
    }
    return std::nullopt;
}

// Patterns 7..12: "x op y ? n" (the operation on the left) or "n ? x op y". The relation gives
// the pattern, and the pattern where a and b stand.
std::optional<Drawn> drawnFromSignLine(Operazione op, bool operationOnLeft,
                                       std::array<int, 3> numbers)
{
    const int x = operationOnLeft ? numbers[0] : numbers[1];
    const int y = operationOnLeft ? numbers[1] : numbers[2];
    const int n = operationOnLeft ? numbers[2] : numbers[0];
    const std::optional<int> value = apply(op, x, y);
    if (!value)
        return std::nullopt;
    const int left = operationOnLeft ? *value : n;
    const int right = operationOnLeft ? n : *value;
    int caso = 0;
    if (operationOnLeft) {
        // Subtraction answers "<" in 8 and ">" in 9; the other three the reverse.
        const bool eight = op == Operazione::Sottrazione ? left < right : left > right;
        caso = left == right ? 7 : eight ? 8 : 9;
    } else {
        caso = left == right ? 10 : left > right ? 11 : 12;
    }

    switch (op) {
    case Operazione::Addizione:
        return caso == 12 ? Drawn{op, caso, y, x} : Drawn{op, caso, x, y};
    case Operazione::Sottrazione:
        return operationOnLeft ? Drawn{op, caso, x, n} : Drawn{op, caso, x, y};
    case Operazione::Moltiplicazione:
        if (caso == 9)
            return Drawn{op, caso, x + 1, y};
        return caso == 11 ? Drawn{op, caso, y, x} : Drawn{op, caso, x, y};
    case Operazione::Divisione:
        if (caso == 7)
            return Drawn{op, caso, y, n};
        if (caso == 8 || caso == 9)
            return Drawn{op, caso, y, *value};
        return caso == 10 ? Drawn{op, caso, n, y} : Drawn{op, caso, *value, y};
    }
    return std::nullopt;
}

// The numbers the five words of an exercise text show, and what they were drawn from.
std::optional<Drawn> drawnFromWords(const QList<QStringView> &words)
{
    const bool dotFirst = words[1] == u".";
    const bool dotSecond = words[3] == u".";
    if (dotFirst || dotSecond) {
        // A sign exercise: three numbers, the operator and the answer box.
        const std::optional<Operazione> op = operationOf(dotFirst ? words[3] : words[1]);
        const auto n0 = shownNumber(words[0]), n2 = shownNumber(words[2]),
                   n4 = shownNumber(words[4]);
        if (!op || !n0 || !n2 || !n4)
            return std::nullopt;
        return drawnFromSignLine(*op, dotSecond, {*n0, *n2, *n4});
    }
    const bool operatorFirst = words[3] == u"=";
    if (!operatorFirst && words[1] != u"=")
        return std::nullopt;
    const std::optional<Operazione> op = operationOf(operatorFirst ? words[1] : words[3]);
    if (!op)
        return std::nullopt;
    int missingPlace = -1;
    std::array<int, 3> numbers{};
    for (int k = 0; k < 3; ++k) {
        const QStringView word = words[2 * k];
        if (word == u".") {
            if (missingPlace >= 0)
                return std::nullopt;
            missingPlace = 2 * k;
        } else if (const auto value = shownNumber(word)) {
            numbers[size_t(k)] = *value;
        } else {
            return std::nullopt;
        }
    }
    if (missingPlace < 0)
        return std::nullopt;
    return drawnFromNumberLine(*op, operatorFirst, missingPlace, numbers);
}

// The exercise the builder makes of these numbers and this pattern, exactly as a practice does:
// the generator's texts and blanks first, then the pattern.
ExerciseLine build(const Drawn &d)
{
    Stato s;
    s.numero1 = int16_t(d.numero1);
    s.numero2 = int16_t(d.numero2);
    if (d.operation == Operazione::Addizione) {
        s.numero3 = int16_t(d.numero1 + d.numero2);
        s.strNumero1 = plainText(s.numero1);
        s.strNumero2 = plainText(s.numero2);
        s.strNumero3 = plainText(s.numero3);
    } else {
        const int result = d.operation == Operazione::Sottrazione ? d.numero1 - d.numero2
                                                                  : d.numero1 * d.numero2;
        s.spazio1 = blankBelowTen(d.numero1);
        s.spazio2 = blankBelowTen(d.numero2);
        s.spazioRis = blankBelowTen(result);
    }
    ExerciseLine line;
    line.operation = d.operation;
    line.caso = int16_t(d.caso);
    switch (d.operation) {
    case Operazione::Addizione:
        generation::fillAddition(s, line);
        break;
    case Operazione::Sottrazione:
        generation::fillSubtraction(s, line);
        break;
    case Operazione::Moltiplicazione:
        generation::fillMultiplication(s, line);
        break;
    case Operazione::Divisione:
        generation::fillDivision(s, line);
        break;
    }
    line.filled = true;
    return line;
}

// What the pupil saw, what was right and which element was asked for.
ExerciseRecord recordOf(const ExerciseLine &line)
{
    ExerciseRecord r;
    r.operation = line.operation;
    r.pattern = line.caso;
    r.rightAnswer = line.rispostaEsatta.trimmed();
    if (line.asksSign()) {
        const QString op = line.lblUguale2.trimmed();
        r.missingPlace = line.operationOnLeft ? 3 : 1;
        r.shown = {line.lblNumero4.trimmed(), line.operationOnLeft ? op : QString(),
                   line.lblNumero6.trimmed(), line.operationOnLeft ? QString() : op,
                   line.LblNumero8.trimmed()};
        r.missing = MissingElement::Sign;
        return r;
    }
    QStringList numbers{line.LblNumero1.trimmed(), line.LblNumero2.trimmed()};
    numbers.insert(line.answerPosition, QString());
    r.shown
        = {numbers[0], line.LblSegno.trimmed(), numbers[1], line.LblUguale.trimmed(), numbers[2]};
    r.missingPlace = 2 * line.answerPosition;
    // "x op y = z" or "z = x op y": which term the place holds.
    const bool operatorFirst = r.shown[3] == u"=";
    const int place = r.missingPlace;
    if (place == (operatorFirst ? 4 : 0))
        r.missing = MissingElement::Result;
    else if (place == (operatorFirst ? 0 : 2))
        r.missing = MissingElement::FirstTerm;
    else
        r.missing = MissingElement::SecondTerm;
    return r;
}

// The blanks before an answer: it is right-aligned to three characters; a longer answer keeps
// the blanks the answer before it had, whatever they were.
bool padFits(qsizetype blanks, qsizetype length)
{
    if (length <= 3)
        return blanks == 3 - length;
    return blanks <= 2;
}

bool answerFits(QStringView answer, bool sign)
{
    if (sign)
        return answer == u"=" || answer == u"<" || answer == u">";
    return answer.size() <= kLongestAnswer && isDigits(answer);
}

// What follows the exercise text: the wrong answers, each "* "-marked, and the closing part.
struct Tail
{
    QStringList wrong;
    bool closed = false;
    bool shown = false; // closed with the right answer shown ("°")
    QString answer; // the closing part's answer
    int seconds = -1;
};

std::optional<Tail> readTail(const QString &line, qsizetype pos, bool sign)
{
    Tail tail;
    while (pos < line.size()) {
        const qsizetype padStart = pos;
        while (pos < line.size() && line[pos] == u' ')
            ++pos;
        const qsizetype wordStart = pos;
        while (pos < line.size() && line[pos] != u' ')
            ++pos;
        const QStringView word = QStringView(line).mid(wordStart, pos - wordStart);
        const qsizetype pad = wordStart - padStart;
        if (word.size() > 1 && word.endsWith(u'*')) {
            // A wrong answer, and the blank of its mark.
            const QStringView answer = word.chopped(1);
            if (!answerFits(answer, sign) || !padFits(pad, answer.size()) || pos >= line.size())
                return std::nullopt;
            ++pos;
            tail.wrong << answer.toString();
            continue;
        }
        // The closing part: the answer, its mark, dots up to column 38, and the seconds.
        tail.shown = word.endsWith(u'°');
        const QStringView answer = tail.shown ? word.chopped(1) : word;
        if (!answerFits(answer, sign) || !padFits(pad, answer.size()))
            return std::nullopt;
        const QString dots = dotsTo38(line.left(padStart));
        const QString lead = tail.shown ? u"°  "_s + dots + u"(s."_s : u"  "_s + dots + u" (s."_s;
        const qsizetype after = wordStart + answer.size();
        const QStringView rest = QStringView(line).mid(after + lead.size());
        if (QStringView(line).mid(after, lead.size()) != lead || rest.size() < 2
            || !rest.endsWith(u')'))
            return std::nullopt;
        const QStringView time = rest.chopped(1);
        const QStringView digits = time.startsWith(u' ') ? time.mid(1) : time;
        if (digits.size() > 6 || !isDigits(digits))
            return std::nullopt;
        tail.seconds = digits.toInt();
        if (time != blankBelowTen(tail.seconds) + QString::number(tail.seconds))
            return std::nullopt;
        tail.closed = true;
        tail.answer = answer.toString();
        return tail;
    }
    return tail;
}

} // namespace

Operation operationOf(const ExerciseRecord &e)
{
    const int a = e.numero1;
    const int b = e.numero2;
    const int caso = e.pattern;
    Operation op{e.operation, a, b, 0};
    switch (e.operation) {
    case Operazione::Addizione:
        // "s = b + ?" and "(s - 1) ? b + a" show b first.
        if (caso == 6 || caso == 12)
            std::swap(op.x, op.y);
        op.z = op.x + op.y;
        break;
    case Operazione::Sottrazione: {
        const int d = a - b;
        if (caso == 2 || caso == 7)
            op.y = d; // "? - d = b", "a - d ? b"
        else if (caso == 8)
            op.y = d + 1;
        else if (caso == 9)
            op.y = d - 1;
        op.z = op.x - op.y;
        break;
    }
    case Operazione::Moltiplicazione:
        if (caso == 2 || caso == 5 || caso == 11)
            std::swap(op.x, op.y); // b shown first
        else if (caso == 9)
            op.x = a - 1; // "(a - 1) x b ? p"
        op.z = op.x * op.y;
        break;
    case Operazione::Divisione:
        // The dividend is a times b; patterns 2, 3 and 7..9 divide it by a, the others by b.
        op.x = a * b;
        if (caso == 2 || caso == 3 || (caso >= 7 && caso <= 9)) {
            op.y = a;
            op.z = b;
        } else {
            op.y = b;
            op.z = a;
        }
        break;
    }
    return op;
}

QString shownText(const ExerciseRecord &exercise)
{
    QStringList places(exercise.shown.begin(), exercise.shown.end());
    if (exercise.missingPlace >= 0 && exercise.missingPlace < int(places.size()))
        places[exercise.missingPlace] = u"?"_s;
    return places.join(u' ');
}

std::optional<ExerciseRecord> closedExercise(const ExerciseLine &line, const Stato &s,
                                             ExerciseEnd end, bool fromReview)
{
    if (!line.filled)
        return std::nullopt;
    ExerciseRecord r = recordOf(line);
    r.numero1 = s.numero1;
    r.numero2 = s.numero2;
    r.end = end;
    r.fromReview = fromReview;
    // The wrong answers are kept only in the log line, after the exercise text.
    const QString &logged = s.registro[size_t(registroIndex(s))];
    if (logged.startsWith(line.logText)) {
        if (const std::optional<Tail> tail = readTail(logged, line.logText.size(), r.asksSign()))
            r.answers = tail->wrong;
    }
    if (end == ExerciseEnd::Right)
        r.answers << s.rispostaAlunno.trimmed();
    if (end != ExerciseEnd::Unfinished)
        r.seconds = s.secondiParziali;
    return r;
}

namespace {

// The line read with `words` as its exercise text's words.
std::optional<ExerciseRecord> readLine(const QString &line, const QList<QStringView> &words)
{
    const std::optional<Drawn> drawn = drawnFromWords(words);
    if (!drawn || drawn->numero1 < 1 || drawn->numero2 < 1 || drawn->numero1 > kLargestShown
        || drawn->numero2 > kLargestShown)
        return std::nullopt;
    // The numbers read must make exactly this text again.
    const ExerciseLine built = build(*drawn);
    if (!line.startsWith(built.logText))
        return std::nullopt;
    ExerciseRecord r = recordOf(built);
    r.numero1 = drawn->numero1;
    r.numero2 = drawn->numero2;

    const std::optional<Tail> tail = readTail(line, built.logText.size(), r.asksSign());
    if (!tail)
        return std::nullopt;
    for (const QString &answer : tail->wrong) {
        if (answer == r.rightAnswer)
            return std::nullopt;
    }
    const int wrong = int(tail->wrong.size());
    r.answers = tail->wrong;
    if (!tail->closed) {
        if (wrong > kMostWrongAnswers)
            return std::nullopt;
        r.end = ExerciseEnd::Unfinished;
        return r;
    }
    if (tail->answer != r.rightAnswer)
        return std::nullopt;
    if (tail->shown) {
        // Shown only after a wrong answer; after the third the intervention could have shown it.
        if (wrong < 1 || wrong > kMostWrongAnswers)
            return std::nullopt;
        r.end = wrong == kMostWrongAnswers ? ExerciseEnd::HelpOrIntervention : ExerciseEnd::Help;
    } else {
        // After a third wrong answer only "Sì" or the intervention are left.
        if (wrong >= kMostWrongAnswers)
            return std::nullopt;
        r.end = ExerciseEnd::Right;
        r.answers << tail->answer;
    }
    r.seconds = tail->seconds;
    return r;
}

} // namespace

std::optional<ExerciseRecord> exerciseFromLogLine(const QString &line)
{
    QList<QStringView> words = firstWords(line, 5);
    if (words.size() < 5)
        return std::nullopt;
    // A text that ends with a number takes a three- or four-digit answer right after it, with
    // no blank between: the last word may be the number and the answer together. Every way of
    // cutting it is tried, and a line that reads as two different exercises is not read.
    const QStringView last = words[4];
    qsizetype digits = 0;
    while (digits < last.size() && last[digits] >= u'0' && last[digits] <= u'9')
        ++digits;
    QList<QStringView> cuts{last};
    for (qsizetype n = 1; n <= std::min<qsizetype>(digits, 3); ++n) {
        if (n < last.size())
            cuts << last.first(n);
    }
    std::optional<ExerciseRecord> read;
    for (const QStringView cut : cuts) {
        words[4] = cut;
        if (std::optional<ExerciseRecord> r = readLine(line, words)) {
            if (read && *read != *r)
                return std::nullopt;
            read = std::move(r);
        }
    }
    return read;
}

void settleShownAnswers(QList<ExerciseRecord> &exercises, int helps, int interventions)
{
    int knownHelps = 0;
    int knownInterventions = 0;
    int open = 0;
    for (const ExerciseRecord &e : exercises) {
        knownHelps += e.end == ExerciseEnd::Help;
        knownInterventions += e.end == ExerciseEnd::Intervention;
        open += e.end == ExerciseEnd::HelpOrIntervention;
    }
    const int openHelps = helps - knownHelps;
    const int openInterventions = interventions - knownInterventions;
    if (open == 0 || openHelps < 0 || openInterventions < 0
        || openHelps + openInterventions != open)
        return;
    if (openHelps != 0 && openInterventions != 0)
        return; // either could be either
    const ExerciseEnd settled = openHelps == 0 ? ExerciseEnd::Intervention : ExerciseEnd::Help;
    for (ExerciseRecord &e : exercises) {
        if (e.end == ExerciseEnd::HelpOrIntervention)
            e.end = settled;
    }
}
