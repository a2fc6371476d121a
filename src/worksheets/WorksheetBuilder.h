#pragma once

#include "core/Stato.h"

#include <QString>

#include <cstdint>

class RandomSource;

namespace worksheets {

// Builds the lines of a class worksheet into stato.schedaAlunni and stato.schedaDocenti.
// Reads casoMin, casoMax, livelloScheda and rigaCorrente; writes numero1, numero2, risultato,
// scarto, numero4, the four alignment blanks, tipoOperazioni (GeneraRigaScheda only) and slot
// rigaCorrente of both sheets. Keeps nothing between lines but the two values below, which
// describe the line built last.
//
// A line needs a worksheet level (1..4) and a pattern within 1..12; without them (no
// objective or no level chosen yet) both sheets get an empty line and the operands stay as
// they were. A division line has a single pattern, but it too needs an objective. A slot
// outside 0..90 is built and not stored.
class WorksheetBuilder
{
public:
    WorksheetBuilder(Stato &stato, RandomSource &random);

    // One line of the worksheet: a multiplication or a division with equal chance.
    // Leaves tipoOperazioni at 6.
    void GeneraRigaScheda();

    void GeneraAddSchede();
    void GeneraSotSchede();
    void GeneraMolSchede();
    void GeneraDivSchede();

    // numero1, numero2 and scarto for livelloScheda; nothing is drawn outside levels 1..4.
    void GeneraNumeriAdd();
    void GeneraNumeriMol();

    // spazio1, spazio2, spazioRis and spazio4 from numero1, numero2, risultato and numero4.
    void CalcolaSpazi();

    // The pattern of the line built last (1 for a division; 0 when the line was empty).
    int16_t casoScheda() const { return casoScheda_; }
    // The sign answering the line built last, when it was a sign pattern; else empty.
    const QString &segnoScheda() const { return segnoScheda_; }

private:
    // What sets the addition's lines apart from the multiplication's, which share a layout.
    struct CommutativeForm
    {
        const QString &op; // "  x  "
        const QString &missingFirst; // " .  x  "
        const QString &missingSecond; // "  x   .  =  "
        const QString &resultMissingOp; // "  =   .  x  "
        const QString &missingLast; // "  x .  "
        bool fiveShowsFirst; // pattern 5 shows numero1 and asks numero2, or the reverse
    };

    // The line of casoScheda from numero1, numero2, risultato and numero4; `exact` is the sum
    // or product, against which the sign patterns compare.
    void storeCommutativeLine(const CommutativeForm &form, int exact);
    // Re-seeds, draws casoScheda and the operands; false, with the slot emptied, when no line
    // can be built (no pattern within 1..12 or no level).
    bool beginLine(void (WorksheetBuilder::*generateOperands)());
    bool lineWanted() const;
    void storeEmptyLine();
    void storeNumberLine(const QString &pupil, int answer);
    void storeSignLine(const QString &pupil, const QString &sign);
    void store(const QString &pupil, const QString &teacher);

    Stato &s_;
    RandomSource &random_;
    int16_t casoScheda_ = 0;
    QString segnoScheda_;
};

} // namespace worksheets
