/*
 * Builds one worksheet line into the shared Stato. It draws a level's operands from OperandRules
 * and a pattern (casoScheda_, 1..12) from casoMin..casoMax. From these it works out the result or
 * a number shifted by scarto, plus the blanks for one-digit values. It then stores the pupil's
 * text and the teacher's text (the pupil's, a separator, the answer) at rigaCorrente. Each
 * Genera...Schede method ends in one store call, and a line with no rule for its level or a
 * pattern outside 1..12 is stored empty.
 */
#include "worksheets/WorksheetBuilder.h"

#include "interfaces/RandomSource.h"
#include "worksheets/OperandRules.h"
#include "worksheets/WorksheetText.h"

#include <algorithm>

namespace worksheets {

namespace {

constexpr int16_t kMoltiplicazioniDivisioni = 6;

// None leaves the previous operands in the state; drawOperands gives none only for a rule that
// admits no triple.
void storeOperands(Stato &s, const std::optional<Operands> &operands)
{
    if (!operands)
        return;
    s.numero1 = int16_t(operands->numero1);
    s.numero2 = int16_t(operands->numero2);
    s.scarto = int16_t(operands->scarto);
}

// The sign that holds between two values.
QString relation(int left, int right)
{
    return left == right ? QStringLiteral("=")
        : left < right   ? QStringLiteral("<")
                         : QStringLiteral(">");
}

QString blankUnderTen(int value)
{
    // A value under 10, negatives included, gets one leading blank; any other value gets none.
    return value < 10 ? QStringLiteral(" ") : QString();
}

} // namespace

WorksheetBuilder::WorksheetBuilder(Stato &stato, RandomSource &random)
    : s_(stato)
    , random_(random)
{ }

void WorksheetBuilder::GeneraRigaScheda()
{
    s_.tipoOperazioni = kMoltiplicazioniDivisioni;
    // draw(2, 1) gives 1 or 2, choosing a multiplication line or a division line.
    if (draw(random_, 2, 1) == 1)
        GeneraMolSchede();
    else
        GeneraDivSchede();
}

void WorksheetBuilder::GeneraNumeriAdd()
{
    // A level outside 1..4 has no rule and leaves the operands as they were.
    random_.reseed();
    if (const auto rule = additionOperandRule(s_.livelloScheda))
        storeOperands(s_, drawOperands(random_, *rule));
}

void WorksheetBuilder::GeneraNumeriMol()
{
    random_.reseed();
    if (const auto rule = productOperandRule(s_.livelloScheda))
        storeOperands(s_, drawOperands(random_, *rule));
}

void WorksheetBuilder::CalcolaSpazi()
{
    s_.spazio1 = blankUnderTen(s_.numero1);
    s_.spazio2 = blankUnderTen(s_.numero2);
    s_.spazioRis = blankUnderTen(s_.risultato);
    s_.spazio4 = blankUnderTen(s_.numero4);
}

bool WorksheetBuilder::beginLine(void (WorksheetBuilder::*generateOperands)())
{
    random_.reseed();
    const int span = s_.casoMax - s_.casoMin + 1;
    // Example: casoMin 3 and casoMax 5 give span 3 and a pattern in 3..5. casoMin above casoMax
    // gives pattern 0, which lineWanted turns into an empty line.
    casoScheda_ = span >= 1 ? int16_t(draw(random_, span, s_.casoMin)) : int16_t(0);
    segnoScheda_.clear();
    (this->*generateOperands)();
    if (lineWanted())
        return true;
    storeEmptyLine();
    return false;
}

bool WorksheetBuilder::lineWanted() const
{
    return s_.livelloScheda >= 1 && s_.livelloScheda <= 4 && casoScheda_ >= 1 && casoScheda_ <= 12;
}

void WorksheetBuilder::GeneraMolSchede()
{
    if (!beginLine(&WorksheetBuilder::GeneraNumeriMol))
        return;
    const int p = s_.numero1 * s_.numero2;
    const int caso = casoScheda_;
    // Patterns 8 and 11 compare the product with a number scarto above it, and 9 and 12 with one
    // scarto below. For example, 6 X 7 with scarto 2 gives 44 or 40.
    if (caso <= 7 || caso == 10)
        s_.risultato = int16_t(p);
    else if (caso == 8 || caso == 11)
        s_.numero4 = int16_t(p + s_.scarto);
    else // 9 and 12: a primary-school sheet shows no negative number
        s_.numero4 = int16_t(std::max(0, p - s_.scarto));
    CalcolaSpazi();
    // The last field makes pattern 5 show the first factor and ask for the second.
    static const CommutativeForm multiplication{literal::per,
                                                literal::mancantePer,
                                                literal::perMancanteUguale,
                                                literal::ugualeMancantePer,
                                                literal::perMancante,
                                                true};
    storeCommutativeLine(multiplication, p);
}

void WorksheetBuilder::GeneraDivSchede()
{
    // Reseeds here because beginLine is not used. The pattern is 1 whenever an objective is set:
    // the product divided by numero2, answering numero1, as in 42 : _ = 7 with answer 6.
    random_.reseed();
    // One pattern whatever the objective, but a sheet needs an objective first.
    const bool objectiveChosen = s_.casoMin >= 1 && s_.casoMax <= 12 && s_.casoMin <= s_.casoMax;
    casoScheda_ = objectiveChosen ? int16_t(1) : int16_t(0);
    segnoScheda_.clear();
    // The operands come from the product rule, so divisions share the multiplication lines'
    // bounds.
    GeneraNumeriMol();
    if (!lineWanted()) {
        storeEmptyLine();
        return;
    }
    s_.risultato = int16_t(s_.numero1 * s_.numero2);
    CalcolaSpazi();
    LineText line;
    storeNumberLine((line << s_.risultato << literal::divisoMancanteUguale << s_.numero2).text(),
                    s_.numero1);
}

void WorksheetBuilder::GeneraAddSchede()
{
    if (!beginLine(&WorksheetBuilder::GeneraNumeriAdd))
        return;
    const int sum = s_.numero1 + s_.numero2;
    const int caso = casoScheda_;
    // Patterns 8 and 12 compare the sum with a number scarto below it, and 9 and 11 with one
    // scarto above. For example, 12 + 15 with scarto 1 shows 26 in pattern 8, answer ">".
    if (caso <= 7 || caso == 10)
        s_.risultato = int16_t(sum);
    else if (caso == 8 || caso == 12)
        s_.numero4 = int16_t(sum - s_.scarto);
    else // 9 and 11
        s_.numero4 = int16_t(sum + s_.scarto);
    CalcolaSpazi();
    static const CommutativeForm addition{literal::piu,
                                          literal::mancantePiu,
                                          literal::piuMancanteUguale,
                                          literal::ugualeMancantePiu,
                                          literal::piuMancante,
                                          false};
    storeCommutativeLine(addition, sum);
}

void WorksheetBuilder::storeCommutativeLine(const CommutativeForm &form, int exact)
{
    using namespace literal;
    const int n1 = s_.numero1, n2 = s_.numero2, ris = s_.risultato, n4 = s_.numero4;
    LineText line;
    // Patterns 1 to 6 ask for a missing number, and 7 to 12 ask for the sign between the exact
    // value and a shown one. Patterns 10 to 12 write the operands in reverse order.
    switch (casoScheda_) {
    case 1:
        return storeNumberLine((line << n1 << form.op << n2 << ugualeMancante).text(), ris);
    case 2:
        return storeNumberLine((line << form.missingFirst << n2 << uguale << ris).text(), n1);
    case 3:
        return storeNumberLine((line << n1 << form.missingSecond << ris).text(), n2);
    case 4:
        return storeNumberLine((line << mancanteUguale << n1 << form.op << n2).text(), ris);
    case 5:
        if (form.fiveShowsFirst)
            return storeNumberLine((line << ris << form.resultMissingOp << n1).text(), n2);
        return storeNumberLine((line << ris << form.resultMissingOp << n2).text(), n1);
    case 6:
        return storeNumberLine((line << ris << uguale << n2 << form.missingLast).text(), n1);
    case 7:
        // In pattern 7 ris was set to the exact value, so the answer is "=".
        return storeSignLine((line << n1 << form.op << n2 << segnoMancante << ris).text(),
                             relation(exact, ris));
    case 8:
    case 9:
        return storeSignLine((line << n1 << form.op << n2 << segnoMancante << n4).text(),
                             relation(exact, n4));
    case 10:
        return storeSignLine((line << ris << segnoMancante << n2 << form.op << n1).text(),
                             relation(ris, exact));
    default: // 11 and 12
        return storeSignLine((line << n4 << segnoMancante << n2 << form.op << n1).text(),
                             relation(n4, exact));
    }
}

void WorksheetBuilder::GeneraSotSchede()
{
    using namespace literal;
    if (!beginLine(&WorksheetBuilder::GeneraNumeriAdd))
        return;
    Stato &s = s_;
    // The minuend, so that minuend - numero2 = numero1; the sign patterns move it by scarto.
    const int m = s.numero1 + s.numero2;
    const int caso = casoScheda_;
    // risultato holds the minuend, shifted up by scarto in patterns 8 and 12 and down in 9 and 11.
    if (caso == 8 || caso == 12)
        s.risultato = int16_t(m + s.scarto);
    else if (caso == 9 || caso == 11)
        s.risultato = int16_t(m - s.scarto);
    else
        s.risultato = int16_t(m);
    CalcolaSpazi();

    const int n1 = s.numero1, n2 = s.numero2, ris = s.risultato;
    LineText line;
    switch (caso) {
    case 1:
        return storeNumberLine((line << ris << meno << n2 << ugualeMancante).text(), s.numero1);
    case 2:
        return storeNumberLine((line << mancanteMeno << n2 << uguale << n1).text(), s.risultato);
    case 3:
        return storeNumberLine((line << ris << menoMancanteUguale << n1).text(), s.numero2);
    case 4:
        return storeNumberLine((line << mancanteUguale << ris << meno << n2).text(), s.numero1);
    case 5:
        return storeNumberLine((line << n1 << ugualeMancanteMeno << n2).text(), s.risultato);
    case 6:
        return storeNumberLine((line << n2 << uguale << ris << menoMancante).text(), s.numero1);
    case 7:
    case 8:
    case 9:
        // The sign compares ris - n1 with n2. For example, 12 and 15 with scarto 2 in pattern 8
        // show 29 - 12 = 17 against 15, answer ">"; pattern 7 gives "=".
        return storeSignLine((line << ris << meno << n1 << segnoMancante << n2).text(),
                             relation(ris - n1, n2));
    default: // 10 to 12
        // Here n1 is compared with ris - n2. Pattern 11 compares n1 with n1 - scarto, giving ">";
        // pattern 12 gives "<" and pattern 10 gives "=".
        return storeSignLine((line << n1 << segnoMancante << ris << meno << n2).text(),
                             relation(n1, ris - n2));
    }
}

void WorksheetBuilder::storeEmptyLine()
{
    // Pattern 0 and an empty sign mark the row as holding no exercise.
    casoScheda_ = 0;
    segnoScheda_.clear();
    store(QString(), QString());
}

void WorksheetBuilder::storeNumberLine(const QString &pupil, int answer)
{
    QString teacher;
    teacher.reserve(pupil.size() + 16);
    teacher += pupil;
    teacher += literal::separatore;
    appendNumberAnswerPart(teacher, answer);
    store(pupil, teacher);
}

void WorksheetBuilder::storeSignLine(const QString &pupil, const QString &sign)
{
    // The sign is also kept in segnoScheda_, and the teacher's text shows it between the opening
    // and closing marks.
    segnoScheda_ = sign;
    QString teacher;
    teacher.reserve(pupil.size() + 16);
    teacher += pupil;
    teacher += literal::separatore;
    teacher += literal::aperturaSegno;
    teacher += sign;
    teacher += literal::chiusura;
    store(pupil, teacher);
}

void WorksheetBuilder::store(const QString &pupil, const QString &teacher)
{
    // A row outside 0..kUltimoRegistro is dropped. Otherwise both texts go to the same index,
    // which keeps the pupil's and teacher's sheets paired.
    if (s_.rigaCorrente < 0 || s_.rigaCorrente > kUltimoRegistro)
        return;
    s_.schedaAlunni[size_t(s_.rigaCorrente)] = pupil;
    s_.schedaDocenti[size_t(s_.rigaCorrente)] = teacher;
}

} // namespace worksheets
