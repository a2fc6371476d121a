/*
 * Builds the about screen from a static table: a right-aligned version line, two caption and value
 * pairs, three empty lines and the close button. The constructor passes InfoScreen the look (form
 * name, caption, 7800 × 4200 design size, lilac background) together with the table.
 */
#include "screens/info/frmAutore.h"

#include "screens/common/Palette.h"

namespace {

constexpr double kWidth = 7800;
constexpr double kHeight = 4200;

ControlRow line(const char *name, int left, int top, int width, const char *caption, int colour)
{
    return {.name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 360,
            .caption = caption,
            .points = 12,
            .bold = true,
            .fore = colour};
}

} // namespace

std::span<const ControlRow> frmAutore::controlTable()
{
    // Right edges match at 7560 (5280 + 2280, 2640 + 4920, 360 + 7200). The close button's left,
    // 2460, is (7800 − 2880) / 2, which centres it.
    static const ControlRow rows[] = {
        {.name = "Label8",
         .left = 5280,
         .top = 120,
         .width = 2280,
         .height = 360,
         .caption = "Ver.1.0.3",
         .points = 12,
         .bold = true,
         .fore = rgb::Navy,
         .align = Qt::AlignRight | Qt::AlignTop},
        line("Label1", 360, 720, 2280, "Sito dell'autore:", rgb::Navy),
        line("Label2", 2640, 720, 4920, "https://www.example.org/operazioni", rgb::DarkBlue),
        line("Label3", 360, 1200, 2280, "Email:", rgb::Navy),
        line("Label4", 2640, 1200, 4920, "operazioni@example.org", rgb::DarkBlue),
        // Room for presenting another program of the author: left empty.
        line("Label5", 360, 1920, 7200, "", rgb::DarkRed),
        line("Label6", 360, 2280, 7200, "", rgb::DarkBlue),
        line("Label7", 360, 2640, 7200, "", rgb::DarkBlue),
        closeButton(2460, 3360, 2880, 500),
    };
    return rows;
}

frmAutore::frmAutore(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmAutore", "AUTORE", {kWidth, kHeight}, rgb::Lilac},
                 controlTable())
{ }
