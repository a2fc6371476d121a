// The printed page of a worksheet.

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "screens/common/PagePrinting.h"
#include "screens/common/Program.h"
#include "screens/worksheets/FrmStampaSchede.h"
#include "worksheets/WorksheetPage.h"

namespace {

constexpr double kLeft = 1000;
constexpr double kHeadingPoints = 12;

} // namespace

// Said when a print button is pressed before any sheet was shown on this opening of the screen.
const char kNoSheetShown[]
    = "Nessuna scheda da stampare: visualizza prima la scheda degli alunni o quella dei docenti.";

void FrmStampaSchede::StampaScheda()
{
    Printer &printer = program.services().printer;
    // The last page is still on its way to the printer: this press is not taken.
    if (printer.busy())
        return;
    if (!bufferFilled_) {
        program.services().messages.show(QString::fromUtf8(kNoSheetShown));
        return;
    }
    const QString courier = findCourier(printer);
    if (courier.isEmpty()) {
        program.services().messages.show(QString::fromUtf8(kNoCourier));
        return;
    }
    printer.setDocumentName(tipoStampa_ == 1 ? QStringLiteral("scheda-alunni")
                                             : QStringLiteral("scheda-docenti"));
    if (!printPage(courier))
        abandonPage(program);
}

bool FrmStampaSchede::printPage(const QString &courier)
{
    Printer &printer = program.services().printer;
    // The header keeps the font the check found.
    if (!printer.setFontName(courier) || !printer.setCurrentX(kLeft) || !printer.setCurrentY(1000)
        || !printer.setFontSize(14) || !printer.printLine(QStringLiteral("Cognome e nome: ")))
        return false;
    // A long objective shrinks to fit the sheet rather than run off it.
    if (!printer.setCurrentX(kLeft) || !printer.setCurrentY(1500))
        return false;
    fitFontSize(printer, obiettivoStampa_, kLeft, kHeadingPoints);
    if (!printer.printLine(obiettivoStampa_))
        return false;

    if (!printer.setFontSize(tipoStampa_ == 1 ? 12 : 10))
        return false;
    int16_t &riga = stato.rigaCorrente;
    for (riga = 1; riga <= worksheets::kSheetLines; ++riga) {
        const worksheets::PagePoint at = worksheets::sheetLinePosition(riga);
        if (!printer.setCurrentX(at.x) || !printer.setCurrentY(at.y)
            || !printer.printLine(stato.registro[riga]))
            return false;
    }

    if (!printer.setFontSize(8) || !printer.setCurrentX(kLeft) || !printer.setCurrentY(15100)
        || !printer.printLine(obiettivoStampa_))
        return false;
    return printer.endDoc();
}
