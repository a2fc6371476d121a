/*
 * Describes the worksheet section in a single multi-line label with a centred close button, on a
 * form whose look gives no background colour. The rows live in a function-local static array, so
 * the span returned to the constructor stays valid for as long as the program runs.
 */
#include "screens/info/frmIstruzioni2.h"

namespace {

constexpr double kWidth = 9240;
constexpr double kHeight = 5400;

} // namespace

std::span<const ControlRow> frmIstruzioni2::controlTable()
{
    // The label spans 420 to 8820, leaving 420 on each side of the 9240 width, and ends at 4440,
    // above the close button at 4620. The button's left, 3180, is (9240 − 2880) / 2.
    static const ControlRow rows[] = {
        // Two items run on into the phrase after them, on the same line.
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 8400,
         .height = 4200,
         .caption = " Il programma è finalizzato alla stampa di schede \n"
                    " per una proposta collettiva\n"
                    "\n"
                    " La scheda può essere:\n"
                    " > generata automaticamente    cliccando sui segni di operazione\n"
                    " > generata esercizio per esercizio    cliccando sui segni di operazione\n"
                    " > inserita manualmente digitando i numeri \n"
                    "\n"
                    " La scheda generata automaticamente può,\n"
                    "ovviamente, essere modificata\n"
                    "\n"
                    "La scheda può essere salvata\n"
                    "Per ricaricare la scheda salvata, occorre prima selezionarla\n",
         .points = 12,
         .bold = true},
        closeButton(3180, 4620, 2880, 500),
    };
    return rows;
}

frmIstruzioni2::frmIstruzioni2(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmIstruzioni2", "ISTRUZIONI", {kWidth, kHeight}},
                 controlTable())
{ }
