/*
 * Shows help text on changing the operation and the presentation mode in one large label with a
 * close button. The constructor gives InfoScreen a look that names no background colour, together
 * with the static table.
 */
#include "screens/info/frmOperazioni.h"

namespace {

constexpr double kWidth = 8835;
constexpr double kHeight = 5900;

} // namespace

std::span<const ControlRow> frmOperazioni::controlTable()
{
    // The label leaves 420 on each side (420 + 7995 = 8415 of 8835) and ends at 4950, above the
    // close button at 5160. The button's left, 2977, is (8835 − 2880) / 2 rounded down.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 7995,
         .height = 4710,
         .caption = ">Per cambiare operazione cliccca sul nome \n"
                    "   nell'etichetta azzurra.\n"
                    "\n"
                    ">Per cambiare la modalità di presentazione clicca\n"
                    "   sul numero 1 o 2  nell'etichetta azzurra.\n"
                    "\n"
                    ">Nelle operazioni di -TIPO 1- \n"
                    "   il risultato è sempre presentato a destra \n"
                    "   il risultato da calcolare è uno qualsiasi dei tre termini\n"
                    "\n"
                    ">Nelle operazioni di -TIPO 2- \n"
                    "   il risultato è presentato sia a destra che a sinistra \n"
                    "   il risultato da calcolare è uno dei tre termini o uno dei due segni.\n"
                    "  \n"
                    " ",
         .points = 12,
         .bold = true},
        closeButton(2977, 5160, 2880, 500),
    };
    return rows;
}

frmOperazioni::frmOperazioni(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmOperazioni", "OPERAZIONI", {kWidth, kHeight}}, controlTable())
{ }
