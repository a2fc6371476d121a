#include "worksheets/WorksheetBuilder.h"

#include "platform/RandomSource.h"
#include "worksheets/OperandRules.h"
#include "worksheets/WorksheetText.h"

#include <algorithm>

namespace worksheets {

namespace {

constexpr int16_t kMoltiplicazioniDivisioni = 6;

void storeOperands(Stato &s, const std::optional<Operands> &operands)
{
    if (!operands)
        return;
    s.numero1 = int16_t(operands->numero1);
    s.numero2 = int16_t(operands->numero2);
    s.scarto = int16_t(operands->scarto);
}

QString blankUnderTen(int value)
{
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
    if (draw(random_, 2, 1) == 1)
        GeneraMolSchede();
    else
        GeneraDivSchede();
}

void WorksheetBuilder::GeneraNumeriAdd()
{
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

void WorksheetBuilder::drawCaso()
{
    const int span = s_.casoMax - s_.casoMin + 1;
    casoScheda_ = span >= 1 ? int16_t(draw(random_, span, s_.casoMin)) : int16_t(0);
    segnoScheda_.clear();
}

bool WorksheetBuilder::lineWanted() const
{
    return s_.livelloScheda >= 1 && s_.livelloScheda <= 4 && casoScheda_ >= 1 && casoScheda_ <= 12;
}

void WorksheetBuilder::GeneraMolSchede()
{
    using namespace literal;
    random_.reseed();
    drawCaso();
    GeneraNumeriMol();
    if (!lineWanted()) {
        storeEmptyLine();
        return;
    }
    Stato &s = s_;
    const int p = s.numero1 * s.numero2;
    const int caso = casoScheda_;
    if (caso <= 7 || caso == 10)
        s.risultato = int16_t(p);
    else if (caso == 8 || caso == 11)
        s.numero4 = int16_t(p + s.scarto);
    else // 9 and 12: a primary-school sheet shows no negative number
        s.numero4 = int16_t(std::max(0, p - s.scarto));
    CalcolaSpazi();

    const QString n1 = numberField(s.numero1), n2 = numberField(s.numero2),
                  ris = numberField(s.risultato), n4 = numberField(s.numero4);
    switch (caso) {
    case 1:
        return storeNumberLine(n1 + per + n2 + ugualeMancante, s.risultato);
    case 2:
        return storeNumberLine(mancantePer + n2 + uguale + ris, s.numero1);
    case 3:
        return storeNumberLine(n1 + perMancanteUguale + ris, s.numero2);
    case 4:
        return storeNumberLine(mancanteUguale + n1 + per + n2, s.risultato);
    case 5:
        return storeNumberLine(ris + ugualeMancantePer + n1, s.numero2);
    case 6:
        return storeNumberLine(ris + uguale + n2 + perMancante, s.numero1);
    case 7:
        return storeSignLine(n1 + per + n2 + segnoMancante + ris, QStringLiteral("="));
    case 8:
        return storeSignLine(n1 + per + n2 + segnoMancante + n4, QStringLiteral("<"));
    case 9:
        return storeSignLine(n1 + per + n2 + segnoMancante + n4, QStringLiteral(">"));
    case 10:
        return storeSignLine(ris + segnoMancante + n2 + per + n1, QStringLiteral("="));
    case 11:
        return storeSignLine(n4 + segnoMancante + n2 + per + n1, QStringLiteral(">"));
    default: // 12
        return storeSignLine(n4 + segnoMancante + n2 + per + n1, QStringLiteral("<"));
    }
}

void WorksheetBuilder::GeneraDivSchede()
{
    random_.reseed();
    // One pattern whatever the objective, but a sheet needs an objective first.
    const bool objectiveChosen = s_.casoMin >= 1 && s_.casoMax <= 12 && s_.casoMin <= s_.casoMax;
    casoScheda_ = objectiveChosen ? int16_t(1) : int16_t(0);
    segnoScheda_.clear();
    GeneraNumeriMol();
    if (!lineWanted()) {
        storeEmptyLine();
        return;
    }
    s_.risultato = int16_t(s_.numero1 * s_.numero2);
    CalcolaSpazi();
    storeNumberLine(numberField(s_.risultato) + literal::divisoMancanteUguale
                        + numberField(s_.numero2),
                    s_.numero1);
}

void WorksheetBuilder::GeneraAddSchede()
{
    using namespace literal;
    random_.reseed();
    drawCaso();
    GeneraNumeriAdd();
    if (!lineWanted()) {
        storeEmptyLine();
        return;
    }
    Stato &s = s_;
    const int sum = s.numero1 + s.numero2;
    const int caso = casoScheda_;
    if (caso <= 7 || caso == 10)
        s.risultato = int16_t(sum);
    else if (caso == 8 || caso == 12)
        s.numero4 = int16_t(sum - s.scarto);
    else // 9 and 11
        s.numero4 = int16_t(sum + s.scarto);
    CalcolaSpazi();

    const QString n1 = numberField(s.numero1), n2 = numberField(s.numero2),
                  ris = numberField(s.risultato), n4 = numberField(s.numero4);
    switch (caso) {
    case 1:
        return storeNumberLine(n1 + piu + n2 + ugualeMancante, s.risultato);
    case 2:
        return storeNumberLine(mancantePiu + n2 + uguale + ris, s.numero1);
    case 3:
        return storeNumberLine(n1 + piuMancanteUguale + ris, s.numero2);
    case 4:
        return storeNumberLine(mancanteUguale + n1 + piu + n2, s.risultato);
    case 5:
        return storeNumberLine(ris + ugualeMancantePiu + n2, s.numero1);
    case 6:
        return storeNumberLine(ris + uguale + n2 + piuMancante, s.numero1);
    case 7:
        return storeSignLine(n1 + piu + n2 + segnoMancante + ris, QStringLiteral("="));
    case 8:
        return storeSignLine(n1 + piu + n2 + segnoMancante + n4, QStringLiteral(">"));
    case 9:
        return storeSignLine(n1 + piu + n2 + segnoMancante + n4, QStringLiteral("<"));
    case 10:
        return storeSignLine(ris + segnoMancante + n2 + piu + n1, QStringLiteral("="));
    case 11:
        return storeSignLine(n4 + segnoMancante + n2 + piu + n1, QStringLiteral(">"));
    default: // 12
        return storeSignLine(n4 + segnoMancante + n2 + piu + n1, QStringLiteral("<"));
    }
}

void WorksheetBuilder::GeneraSotSchede()
{
    using namespace literal;
    random_.reseed();
    drawCaso();
    GeneraNumeriAdd();
    if (!lineWanted()) {
        storeEmptyLine();
        return;
    }
    Stato &s = s_;
    // The minuend, so that minuend - numero2 = numero1; the sign patterns move it by scarto.
    const int m = s.numero1 + s.numero2;
    const int caso = casoScheda_;
    if (caso == 8 || caso == 12)
        s.risultato = int16_t(m + s.scarto);
    else if (caso == 9 || caso == 11)
        s.risultato = int16_t(m - s.scarto);
    else
        s.risultato = int16_t(m);
    CalcolaSpazi();

    const QString n1 = numberField(s.numero1), n2 = numberField(s.numero2),
                  ris = numberField(s.risultato);
    switch (caso) {
    case 1:
        return storeNumberLine(ris + meno + n2 + ugualeMancante, s.numero1);
    case 2:
        return storeNumberLine(mancanteMeno + n2 + uguale + n1, s.risultato);
    case 3:
        return storeNumberLine(ris + menoMancanteUguale + n1, s.numero2);
    case 4:
        return storeNumberLine(mancanteUguale + ris + meno + n2, s.numero1);
    case 5:
        return storeNumberLine(n1 + ugualeMancanteMeno + n2, s.risultato);
    case 6:
        return storeNumberLine(n2 + uguale + ris + menoMancante, s.numero1);
    case 7:
        return storeSignLine(ris + meno + n1 + segnoMancante + n2, QStringLiteral("="));
    case 8:
        return storeSignLine(ris + meno + n1 + segnoMancante + n2, QStringLiteral(">"));
    case 9:
        return storeSignLine(ris + meno + n1 + segnoMancante + n2, QStringLiteral("<"));
    case 10:
        return storeSignLine(n1 + segnoMancante + ris + meno + n2, QStringLiteral("="));
    case 11:
        return storeSignLine(n1 + segnoMancante + ris + meno + n2, QStringLiteral(">"));
    default: // 12
        return storeSignLine(n1 + segnoMancante + ris + meno + n2, QStringLiteral("<"));
    }
}

void WorksheetBuilder::storeEmptyLine()
{
    casoScheda_ = 0;
    segnoScheda_.clear();
    store(QString(), QString());
}

void WorksheetBuilder::storeNumberLine(const QString &pupil, int answer)
{
    store(pupil, pupil + literal::separatore + numberAnswerPart(answer));
}

void WorksheetBuilder::storeSignLine(const QString &pupil, const QString &sign)
{
    segnoScheda_ = sign;
    store(pupil, pupil + literal::separatore + signAnswerPart(sign));
}

void WorksheetBuilder::store(const QString &pupil, const QString &teacher)
{
    if (s_.rigaCorrente < 0 || s_.rigaCorrente > kUltimoRegistro)
        return;
    s_.schedaAlunni[size_t(s_.rigaCorrente)] = pupil;
    s_.schedaDocenti[size_t(s_.rigaCorrente)] = teacher;
}

} // namespace worksheets
