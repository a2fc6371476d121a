/*
 * Builds the pieces of a practice log line: number texts, three-column padding, dots up to column
 * 38 and the time captions. CalcolaTempi updates the times and puntini in Stato, and the closing
 * parts read those fields, so they show what the latest CalcolaTempi call left there.
 */
#include "generation/LogLine.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Length without the blanks around the text (only blanks: the texts hold nothing else).
qsizetype lengthWithoutBlanks(const QString &text)
{
    // Trims blanks from both ends by moving two indexes inward; " 7 " counts 1, and an all-blank
    // text counts 0.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return last - first;
}

constexpr double kSecondsPerDay = 86400.0;

} // namespace

QString plainText(int value)
{
    return QString::number(value);
}

QString signLedText(int value)
{
    return value >= 0 ? u' ' + QString::number(value) : QString::number(value);
}

QString blankBelowTen(int value)
{
    return value < 10 ? u" "_s : QString();
}

QString threeColumnPad(const QString &text, const QString &previous)
{
    // Lengths of 0 and above 3 keep the previous pad, so an empty answer leaves its column as it
    // was; "45" gets one blank.
    switch (lengthWithoutBlanks(text)) {
    case 3:
        return QString();
    case 2:
        return u" "_s;
    case 1:
        return u"  "_s;
    default:
        return previous;
    }
}

void AllineaTreColonne(Stato &s)
{
    s.spazio1 = threeColumnPad(s.strNumero1, s.spazio1);
    s.spazio2 = threeColumnPad(s.strNumero2, s.spazio2);
    s.spazio3 = threeColumnPad(s.strNumero3, s.spazio3);
    s.spazioEsatta = threeColumnPad(s.rispostaEsatta, s.spazioEsatta);
    s.spazioAlunno = threeColumnPad(s.rispostaAlunno, s.spazioAlunno);
}

int registroIndex(const Stato &s)
{
    return std::clamp(int(s.numOperazioni), 0, kUltimoRegistro);
}

QString dotsTo38(const QString &line)
{
    constexpr qsizetype kColumn = 38;
    // A line of 30 characters gets 8 dots; a line of 38 or more gets none.
    return line.size() >= kColumn ? QString() : QString(kColumn - line.size(), u'.');
}

TimeCaptions CalcolaTempi(Stato &s, float now)
{
    s.oraFineEsercizio = now;
    // For example, shown at 86390 s and answered at 5 s: -86385 plus 86400 gives 15 s.
    double elapsed = double(s.oraFineEsercizio) - double(s.oraInizioEsercizio);
    // The clock restarts from 0 at midnight.
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    // Only a clock outside 0..86400 s could leave this range; keep the conversion defined.
    if (!(elapsed >= 0))
        elapsed = 0;
    elapsed = std::min(elapsed, kSecondsPerDay);
    // Whole seconds by truncation: 12.9 s counts as 12.
    s.secondiParziali = int32_t(std::floor(elapsed));
    s.testoParziale = signLedText(s.secondiParziali);

    // Summed in 64 bits and capped at the int32 maximum, so the running total cannot wrap.
    const int64_t total = int64_t(s.secondiTotali) + s.secondiParziali;
    s.secondiTotali = int32_t(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    const QString totalText = signLedText(s.secondiTotali);
    // Only numeroEsercitazione 0..5 has a slot in tempiTotali; other values leave the six slots
    // unchanged.
    if (s.numeroEsercitazione >= 0 && size_t(s.numeroEsercitazione) < s.tempiTotali.size())
        s.tempiTotali[size_t(s.numeroEsercitazione)] = totalText;

    TimeCaptions captions;
    // The labels saturate: 120 s shows "99", and a total of 1500 shows "999".
    captions.partial = s.secondiParziali >= 99 ? u"99"_s : s.testoParziale;
    captions.total = s.secondiTotali >= 999 ? u"999"_s : totalText;
    s.spazioSecondi = blankBelowTen(s.secondiParziali);
    // The dots follow the current log entry's length at this moment, bringing it to 38 characters
    // before a closing part is added.
    s.puntini = dotsTo38(s.registro[size_t(registroIndex(s))]);
    return captions;
}

QString wrongTryPart(const Stato &s, const QString &segnoEsito)
{
    return s.spazioAlunno + s.rispostaAlunno + segnoEsito;
}

QString correctClosingPart(const Stato &s)
{
    // The seconds take two columns: 7 s gives "(s. 7)", and 12 s gives "(s.12)".
    return s.spazioAlunno + s.rispostaAlunno + u"  "_s + s.puntini + u" (s."_s + s.spazioSecondi
            + s.testoParziale.trimmed() + u')';
}

QString shownClosingPart(const Stato &s)
{
    // The pad already counts a leading blank of the answer: without it "(s." is at 45.
    return s.spazioEsatta + s.rispostaEsatta.trimmed() + u"°  "_s + s.puntini + u"(s."_s + s.spazioSecondi
            + s.testoParziale.trimmed() + u')';
}
