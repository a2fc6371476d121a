/*
 * Shows a two-line notice in centred 14-point text on a lilac form, with a close button below. The
 * constructor passes the look and the table to InfoScreen.
 */
#include "screens/info/frmNonFunziona.h"

#include "screens/common/Palette.h"

namespace {

constexpr double kWidth = 8400;
constexpr double kHeight = 2700;

} // namespace

std::span<const ControlRow> frmNonFunziona::controlTable()
{
    // Both labels span 240 to 8160, equal margins in the 8400 width, so centring the text centres
    // it on the form. The close button's left, 2760, is (8400 − 2880) / 2.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 240,
         .top = 360,
         .width = 7920,
         .height = 450,
         .caption = "IL PROGRAMMA NON E' CORRETTAMENTE IMPOSTATO",
         .points = 14,
         .bold = true,
         .fore = rgb::DarkRed,
         .align = align::Centre},
        {.name = "Label2",
         .left = 240,
         .top = 960,
         .width = 7920,
         .height = 450,
         .caption = "CLIC DOPPIO SU  \"OPERAZIONI\"",
         .points = 14,
         .bold = true,
         .fore = rgb::DarkBlue,
         .align = align::Centre},
        closeButton(2760, 1800, 2880, 500),
    };
    return rows;
}

frmNonFunziona::frmNonFunziona(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmNonFunziona", "IMPOSTAZIONI", {kWidth, kHeight}, rgb::Lilac},
                 controlTable())
{ }
