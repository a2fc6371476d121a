#include "screens/info/frmIstruzioni.h"

#include "screens/common/Palette.h"

namespace {

constexpr double kWidth = 7335;
constexpr double kHeight = 7500;

// One label of the column; the odd ones are the red headings. The heights leave room for every
// line of the text, the empty ones at its end included, which space the column.
ControlRow item(int index, int top, int height, const char *text)
{
    return {.name = "Label1",
            .index = index,
            .left = 252,
            .top = top,
            .width = 6828,
            .height = height,
            .caption = text,
            .points = 9.75,
            .bold = true,
            .fore = index % 2 ? rgb::Red : -1};
}

} // namespace

std::span<const ControlRow> frmIstruzioni::controlTable()
{
    static const ControlRow rows[] = {
        item(0, 240, 900,
             " OPERAZIONI\n Per conoscere le istruzioni clicca sul menu OPERAZIONI\n\n"),
        item(1, 1140, 450, " IMMISSIONE DATI.\n"),
        item(2, 1590, 1575,
             " I dati possono essere immessi con: \n - la tastiera ed il tastierino\n - il mouse\n"
             " - la scansione manuale\n\n\n"),
        item(3, 3165, 450, " PER UTILIZZARE LA TASTIERA ED IL TASTIERINO\n"),
        item(4, 3615, 900,
             " Premere il numero ordinale del pulsante.\n Oltre il numero 9 premere la lettera "
             "iniziale dei pulsanti.\n\n"),
        item(5, 4515, 450, " PER UTILIZZARE  IL MOUSE \n"),
        item(6, 4965, 675, " Cliccare con il pulsante sinistro.\n\n"),
        item(7, 5640, 450, " PER UTILIZZARE LA SCANSIONE MANUALE \n"),
        item(8, 6090, 480, " Premere la BARRA-SPAZIO per scegliere, premere INVIO per confermare."),
        closeButton(2227, 6780, 2880, 500),
    };
    return rows;
}

frmIstruzioni::frmIstruzioni(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmIstruzioni", "ISTRUZIONI", {kWidth, kHeight}}, controlTable())
{ }
