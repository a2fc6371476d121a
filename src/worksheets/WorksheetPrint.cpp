/*
 * Puts one worksheet on paper through the Printer interface. printWorksheet refuses while the
 * printer is busy, when no sheet was shown or when findCourier finds no font, and otherwise names
 * the document after the chosen sheet and lets printPage lay it out. printPage chains printer
 * calls and stops at the first that reports failure, which printWorksheet answers with
 * abandonPage. The 60 lines come from Stato::registro, and the loop counter is Stato::rigaCorrente
 * itself.
 */
#include "worksheets/WorksheetPrint.h"

#include "core/Stato.h"
#include "interfaces/MessageBox.h"
#include "interfaces/Printer.h"
#include "worksheets/WorksheetPage.h"

namespace worksheets {

namespace {

constexpr double kLeft = 1000;
constexpr double kNameTop = 1000;
constexpr double kNamePoints = 14;
constexpr double kHeadingTop = 1500;
constexpr double kHeadingPoints = 12;
constexpr double kPupilsPoints = 12;
constexpr double kTeachersPoints = 10;
constexpr double kFootTop = 15100;
constexpr double kFootPoints = 8;

bool printPage(Printer &printer, Stato &s, const QString &courier, const QString &heading,
               SheetFor sheet)
{
    // The header keeps the font the check found.
    if (!printer.setFontName(courier) || !printer.setCurrentX(kLeft)
        || !printer.setCurrentY(kNameTop) || !printer.setFontSize(kNamePoints)
        || !printer.printLine(QStringLiteral("Cognome e nome: ")))
        return false;
    // A long objective shrinks to fit the sheet rather than run off it.
    if (!printer.setCurrentX(kLeft) || !printer.setCurrentY(kHeadingTop))
        return false;
    fitFontSize(printer, heading, kLeft, kHeadingPoints);
    if (!printer.printLine(heading))
        return false;

    if (!printer.setFontSize(sheet == SheetFor::Pupils ? kPupilsPoints : kTeachersPoints))
        return false;
    // A reference, so the loop writes the shared current line: after a full page it holds 61, and
    // after a failed line it holds that line's number.
    int16_t &riga = s.rigaCorrente;
    for (riga = 1; riga <= kSheetLines; ++riga) {
        const PagePoint at = sheetLinePosition(riga);
        if (!printer.setCurrentX(at.x) || !printer.setCurrentY(at.y)
            || !printer.printLine(s.registro[riga]))
            return false;
    }

    if (!printer.setFontSize(kFootPoints) || !printer.setCurrentX(kLeft)
        || !printer.setCurrentY(kFootTop) || !printer.printLine(heading))
        return false;
    return printer.endDoc();
}

} // namespace

void printWorksheet(Printer &printer, MessageBox &messages, Stato &s, const QString &heading,
                    SheetFor sheet, bool sheetShown)
{
    // The last page is still on its way to the printer: this press is not taken.
    if (printer.busy())
        return;
    if (!sheetShown) {
        messages.show(QString::fromUtf8(kNoSheetShown));
        return;
    }
    const QString courier = findCourier(printer);
    if (courier.isEmpty()) {
        messages.show(QString::fromUtf8(kNoCourier));
        return;
    }
    printer.setDocumentName(sheet == SheetFor::Pupils ? QStringLiteral("scheda-alunni")
                                                      : QStringLiteral("scheda-docenti"));
    if (!printPage(printer, s, courier, heading, sheet))
        abandonPage(printer, messages);
}

} // namespace worksheets
