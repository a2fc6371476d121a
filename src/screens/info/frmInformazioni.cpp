/*
 * Shows one static block of text about the worksheet section, in navy on a light yellow form, with
 * a close button underneath. The constructor hands the look and the table to InfoScreen.
 */
#include "screens/info/frmInformazioni.h"

#include "screens/common/Palette.h"

namespace {

constexpr double kWidth = 7170;
constexpr double kHeight = 5900;

} // namespace

std::span<const ControlRow> frmInformazioni::controlTable()
{
    // The label spans 420 to 6744 in the 7170 width and ends at 240 + 4716 = 4956, above the close
    // button at 5160. The button's left, 2145, is (7170 − 2880) / 2.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 6324,
         .height = 4716,
         .caption = " > Vengono proposte operazioni scritte in linea\n"
                    "     generalmente di due termini \n"
                    "\n"
                    " > Le operazion i di tipo .1 presentano il segno di  = \n"
                    "     scritto sempre a destra \n"
                    "\n"
                    " > Viene richiesto di calcolcare uno dei tre numeri:\n"
                    "     il risultato\n"
                    "     il primo termine\n"
                    "     il secondo termine \n"
                    "\n"
                    " > ESEMPI       ? + 12 = 19       8 + ? = 17       12 + 14 = ?",
         .points = 12,
         .bold = true,
         .fore = rgb::Navy},
        closeButton(2145, 5160, 2880, 500),
    };
    return rows;
}

frmInformazioni::frmInformazioni(Program &runningProgram)
    : InfoScreen(runningProgram,
                 {"frmInformazioni", "ISTRUZIONI", {kWidth, kHeight}, rgb::LightYellow},
                 controlTable())
{ }
