/*
 * Copies an objective's or a level's fields from the constant tables into the shared state and
 * ignores an index outside a table. The two level setters share the range step and differ only in
 * the field that takes the 1-based level number.
 */
#include "core/Choices.h"

QString testoLivelloFor(int numMin, int numMax)
{
    return QStringLiteral("NUMERO MASSIMO da  %1 a %2").arg(numMin).arg(numMax);
}

void chooseObjective(Stato &s, int index)
{
    if (index < 0 || index >= int(kObjectives.size()))
        return;
    const Objective &o = kObjectives[std::size_t(index)];
    s.testoObiettivo = QString::fromUtf8(o.testoObiettivo);
    s.casoMin = o.casoMin;
    s.casoMax = o.casoMax;
}

namespace {

// Sets the range and its text from level `index`; nothing outside 0..3.
const Level *applyRange(Stato &s, int index)
{
    if (index < 0 || index >= int(kLevels.size()))
        return nullptr;
    const Level &l = kLevels[std::size_t(index)];
    s.numMin = l.numMin;
    s.numMax = l.numMax;
    s.testoLivello = testoLivelloFor(l.numMin, l.numMax);
    return &l;
}

} // namespace

void chooseLevel(Stato &s, int index)
{
    // The stored level is one past the index: index 2 stores level 3, with the range 60 to 99.
    if (applyRange(s, index))
        s.livello = int16_t(index + 1);
}

void chooseSheetLevel(Stato &s, int index)
{
    if (applyRange(s, index))
        s.livelloScheda = int16_t(index + 1);
}
