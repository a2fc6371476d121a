/*
 * Helpers for the generation tests. ScriptedFixture queues fixed random draws so that
 * ProponiEsercizio builds a chosen exercise, and exerciseProblem checks a built line against the
 * state and against its own arithmetic. The draws are queued operands first, then the caso.
 * exerciseProblem returns an empty string when everything holds, and otherwise a sentence naming
 * the first mismatch found, so a test can compare its result with QString().
 */
#include "GenerationTest.h"

#include "generation/LogLine.h"
#include "support/Arithmetic.h"

#include <optional>

using namespace Qt::StringLiterals;

// Works out the range for the level, k values starting at base, and queues a and b as draws over
// it. Additions take a fixed row by level, for example level 2 gives 30 values from 20, so livello
// must be 0..4 there. Operations other than addition and subtraction draw from 2 at levels 2 and
// 3, over numMax / 2 - 1 values.
void ScriptedFixture::scriptOperands(Operazione operation, int livello, int a, int b)
{
    setLevel(s, livello);
    // By default the range covers numMin..numMax inclusive, hence the +1.
    int k = s.numMax - s.numMin + 1;
    int base = s.numMin;
    if (operation == Operazione::Addizione) {
        static const int rows[5][2] = {{0, 0}, {20, 1}, {30, 20}, {60, 20}, {90, 20}};
        k = rows[livello][0];
        base = rows[livello][1];
    } else if (operation != Operazione::Sottrazione && (livello == 2 || livello == 3)) {
        k = s.numMax / 2 - 1;
        base = 2;
    }
    random.then(a, k, base).then(b, k, base);
}

// setOf turns the operation's enum value into its tipoOperazioni code. caso may range from 1 to
// 12, and the operands are scripted before the caso. When ProponiEsercizio returns no value, an
// ExerciseLine{} comes back.
ExerciseLine ScriptedFixture::build(Operazione operation, int livello, int a, int b, int caso)
{
    static const int16_t setOf[] = {1, 2, 4, 5};
    s.tipoOperazioni = setOf[int(operation)];
    s.casoMin = 1;
    s.casoMax = 12;
    s.numOperazioni = 3;
    scriptOperands(operation, livello, a, b);
    scriptCaso(caso);
    return builder.ProponiEsercizio().value_or(ExerciseLine{});
}

QString exerciseProblem(const Stato &s, const ExerciseLine &line)
{
    if (!line.filled)
        return QStringLiteral("nothing built for caso %1").arg(line.caso);
    if (s.rispostaEsatta != line.rispostaEsatta)
        return QStringLiteral("state answer '%1' differs").arg(s.rispostaEsatta);
    if (s.registro[size_t(registroIndex(s))] != line.logText)
        return QStringLiteral("log entry differs from '%1'").arg(line.logText);

    QStringList shown; // the line left to right, "?" for the answer box
    // For a number answer, the answer is inserted at answerPosition among the two shown numbers,
    // giving the three places left to right. The line must then be a true equation, either a op b
    // = c or a = b op c.
    if (line.asksNumber()) {
        QStringList places = {line.LblNumero1, line.LblNumero2};
        places.insert(line.answerPosition, line.rispostaEsatta);
        const auto v0 = number(places[0]), v1 = number(places[1]), v2 = number(places[2]);
        if (!v0 || !v1 || !v2)
            return QStringLiteral("not a number among %1").arg(places.join(u'|'));
        std::optional<int> left, right;
        if (isOperator(line.LblSegno) && line.LblUguale == u"=") {
            left = apply(*v0, line.LblSegno, *v1);
            right = v2;
        } else if (line.LblSegno == u"=" && isOperator(line.LblUguale)) {
            left = v0;
            right = apply(*v1, line.LblUguale, *v2);
        }
        if (!left || !right || *left != *right)
            return QStringLiteral("answer does not solve %1 %2 %3 %4 %5")
                .arg(places[0], line.LblSegno, places[1], line.LblUguale, places[2]);
        // Addition answers, and multiplication answers in caso 2, are stored without a leading
        // blank. Every other number answer starts with one.
        const bool blankLed = line.operation != Operazione::Addizione
            && !(line.operation == Operazione::Moltiplicazione && line.caso == 2);
        if (line.rispostaEsatta.startsWith(u' ') != blankLed)
            return QStringLiteral("answer '%1' has the wrong text form").arg(line.rispostaEsatta);
        places[line.answerPosition] = QStringLiteral("?");
        shown = {places[0], line.LblSegno, places[1], line.LblUguale, places[2]};
    } else {
        const auto n4 = number(line.lblNumero4), n6 = number(line.lblNumero6),
                   n8 = number(line.LblNumero8);
        if (!n4 || !n6 || !n8)
            return QStringLiteral("not a number in a sign line");
        const auto left = line.operationOnLeft ? apply(*n4, line.lblUguale2, *n6) : n4;
        const auto right = line.operationOnLeft ? n8 : apply(*n6, line.lblUguale2, *n8);
        if (!left || !right)
            return QStringLiteral("sign line cannot be worked out");
        const QString relation = *left == *right ? QStringLiteral("=")
            : *left < *right                     ? QStringLiteral("<")
                                                 : QStringLiteral(">");
        if (relation != line.rispostaEsatta)
            return QStringLiteral("relation %1 expected, %2 stored")
                .arg(relation, line.rispostaEsatta);
        shown = line.operationOnLeft ? QStringList{line.lblNumero4, line.lblUguale2,
                                                   line.lblNumero6, u"?"_s, line.LblNumero8}
                                     : QStringList{line.lblNumero4, u"?"_s, line.lblNumero6,
                                                   line.lblUguale2, line.LblNumero8};
    }

    // The log reads as the line, with a dot for the answer box.
    QString log = line.logText;
    // An addition log ends with '   r.'. Chopping two characters drops 'r.', and simplified() then
    // removes the blanks left behind.
    if (line.operation == Operazione::Addizione) {
        if (!log.endsWith(u"   r."))
            return QStringLiteral("addition log without its marker");
        log.chop(2);
    }
    // Joining with blanks and simplifying makes runs of blanks irrelevant, so only the order of
    // the items is compared.
    const QString expected = shown.join(u' ').replace(u'?', u'.').simplified();
    if (log.simplified() != expected)
        return QStringLiteral("log '%1' does not read as '%2'").arg(line.logText, expected);
    return QString();
}
