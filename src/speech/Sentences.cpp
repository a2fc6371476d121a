/*
 * Builds the spoken and screen-reader texts of the practice screen from an ExerciseLine's
 * captions, using NumberWords for numbers and signs. spokenExercise and accessibleExercise both
 * branch on whether the line asks for a number or a sign. They place the missing item where the
 * line shows it and return empty for any other line. The fixed phrases and the start-screen
 * choices come from the same helpers.
 */
#include "speech/Sentences.h"

#include "core/Choices.h"
#include "speech/NumberWords.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace speech {

namespace {

// The missing number, asked for where it stands.
const QString kAskedNumber = u"quanto"_s;

bool isEquals(const QString &sign)
{
    return sign.trimmed() == u"=";
}

// The three places of a number line, left to right, with `box` at the answer's place.
QStringList numberPlaces(const ExerciseLine &line, const QString &box)
{
    QStringList places{line.LblNumero1, line.LblNumero2};
    // The answer position is clamped to 0..2, so the box goes before, between or after the two
    // given numbers. For example, position 1 with 12 and 19 gives 12, box, 19.
    places.insert(qBound(0, line.answerPosition, 2), box);
    return places;
}

QString sentence(const QStringList &words)
{
    return words.join(u' ');
}

// "Calcolo del segno:  =  <  >" as said: words kept, numbers and signs in words, a run of
// signs said as a list.
QString spokenCaptionWords(const QString &caption)
{
    QStringList said;
    // Tracks consecutive signs, so "=  <  >" becomes "uguale, minore di, maggiore di". Each comma
    // is added to the item before it.
    bool afterSign = false;
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString sign = signWords(word);
        if (!sign.isEmpty()) {
            if (afterSign)
                said.last() += u',';
            said << sign;
            afterSign = true;
            continue;
        }
        afterSign = false;
        // Numeric words are said in words, for example "30" as "trenta"; other words stay as
        // written.
        said << (captionNumber(word) ? spokenNumber(word) : word);
    }
    QString text = said.join(u' ');
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

// A start-screen button "n. caption" as "<what> n: caption".
QString spokenChoice(const QString &what, const char *caption)
{
    const QString text = QString::fromUtf8(caption);
    const qsizetype dot = text.indexOf(u". ");
    // A caption without ". " is said whole, with no prefix. Otherwise "1. Numeri da 1 a 30"
    // becomes "Livello uno: numeri da uno a trenta".
    if (dot < 0)
        return spokenCaptionWords(text);
    return what + u' ' + spokenNumber(text.left(dot)) + u": "_s
        + spokenCaptionWords(text.mid(dot + 2));
}

} // namespace

QString spokenExercise(const ExerciseLine &line)
{
    if (!line.filled)
        return QString();
    if (line.asksNumber()) {
        QStringList said{spokenNumber(line.LblNumero1), spokenNumber(line.LblNumero2)};
        said.insert(qBound(0, line.answerPosition, 2), kAskedNumber);
        // In this form the operation sign is LblSegno and LblUguale is "=", read as "fa".
        if (isEquals(line.LblUguale)) // a + b = c: "=" said "fa"
            return sentence({said[0], signWords(line.LblSegno), said[1], u"fa"_s, said[2]}) + u'?';
        // Otherwise the line reads result, LblSegno, operand, LblUguale, operand. LblSegno is not
        // said, and LblUguale is the operation between said[1] and said[2].
        const QString operation = sentence({said[1], signWords(line.LblUguale), said[2]}) + u'?';
        // c = a + b: asked first, "quanto fa"; given first, "è uguale a".
        if (line.answerPosition == 0)
            return kAskedNumber + u" fa "_s + operation;
        // For example, answer position 1 with 27 and 9 under ":" gives "ventisette è uguale a
        // quanto diviso nove?".
        return said[0] + u" è uguale a "_s + operation;
    }
    if (line.asksSign()) {
        const QString n4 = spokenNumber(line.lblNumero4);
        const QString n6 = spokenNumber(line.lblNumero6);
        const QString n8 = spokenNumber(line.LblNumero8);
        const QString op = signWords(line.lblUguale2);
        // The missing sign is a pause where it stands; the question comes at the end.
        const QString missing = u"..."_s;
        // When operationOnLeft is set, the operation sits between the first two numbers and the
        // missing sign before the last; otherwise the two swap places.
        const QStringList said = line.operationOnLeft ? QStringList{n4, op, n6, missing, n8}
                                                      : QStringList{n4, missing, n6, op, n8};
        return sentence(said) + u": quale segno?"_s;
    }
    return QString();
}

QString accessibleExercise(const ExerciseLine &line, const QString &answerBox)
{
    if (!line.filled)
        return QString();
    const QString entered = answerBox.trimmed();
    // A blank box and one showing "?" both count as not yet answered.
    const bool empty = entered.isEmpty() || entered == u"?";
    // Signs become words and every other caption is only trimmed, so numbers stay in digits.
    const auto shown = [](const QString &caption) {
        const QString sign = signWords(caption);
        return sign.isEmpty() ? caption.trimmed() : sign;
    };
    if (line.asksNumber()) {
        const QStringList places = numberPlaces(line, empty ? kAskedNumber : entered);
        return sentence({shown(places[0]), shown(line.LblSegno), shown(places[1]),
                         shown(line.LblUguale), shown(places[2])});
    }
    if (line.asksSign()) {
        const QString box = empty ? u"quale segno"_s : shown(entered);
        const QString op = shown(line.lblUguale2);
        const QString n4 = shown(line.lblNumero4);
        const QString n6 = shown(line.lblNumero6);
        const QString n8 = shown(line.LblNumero8);
        // The same two layouts as in spokenExercise, with the words "quale segno" or the pupil's
        // sign standing in the gap.
        return line.operationOnLeft ? sentence({n4, op, n6, box, n8})
                                    : sentence({n4, box, n6, op, n8});
    }
    return QString();
}

QString spokenRight()
{
    return u"Esatto!"_s;
}

QString spokenWrong()
{
    return u"Errato."_s;
}

QString spokenHelpOffer()
{
    return u"Ti aiuto?"_s;
}

QString spokenIntervention()
{
    // The caption on screen keeps its spelling; a voice reading "intevengo" would stumble.
    return u"Ora intervengo io."_s;
}

QString spokenAnswer(const ExerciseLine &line)
{
    if (!line.filled)
        return QString();
    if (line.asksSign())
        return u"Il segno giusto è "_s + signWords(line.rispostaEsatta) + u'.';
    return u"La risposta giusta è "_s + spokenNumber(line.rispostaEsatta) + u'.';
}

QString spokenEnd(int rightAnswers, int wrongAnswers)
{
    // Both counts are said in words; for example, 3 and 0 fill in "tre" and "zero".
    return u"Esercitazione terminata. Risposte esatte: %1. Risposte errate: %2. "
           u"Se ricominci, gli esercizi andranno persi."_s.arg(numberWords(rightAnswers),
                                                               numberWords(wrongAnswers));
}

QString spokenObjective(int index)
{
    // Out-of-range indexes give an empty string rather than reading past kObjectives; spokenLevel
    // does the same for kLevels.
    if (index < 0 || size_t(index) >= kObjectives.size())
        return QString();
    return spokenChoice(u"Obiettivo"_s, kObjectives[size_t(index)].caption);
}

QString spokenLevel(int index)
{
    if (index < 0 || size_t(index) >= kLevels.size())
        return QString();
    return spokenChoice(u"Livello"_s, kLevels[size_t(index)].caption);
}

} // namespace speech
