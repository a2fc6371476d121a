/*
 * Shows the fixed scale of grades. It is built from a design table in twips on a 10560 x 7860
 * client. Two cyan frames sit side by side: on the left, the marks from 10/10 down to 5/10 with
 * their words; on the right, when the certificate can be printed. Below them are a line of advice
 * on the printed certificate and a close button. The constructor hands the table to ClosableScreen
 * through buildWithClose and keeps the window at its design size rather than maximised. A press
 * anywhere on the client area runs the same handler as the close button.
 */
#include "screens/results/FrmValutazione.h"

#include "screens/common/Palette.h"

namespace {

// Design client size in twips. It is passed to ClosableScreen together with the title and the
// light cyan background.
constexpr double kWidth = 10560;
constexpr double kHeight = 7860;

using R = ControlRow;

} // namespace

// Frame1 spans 1965 to 5310 and Frame2 spans 5580 to 8925. Label10 below them spans 1965 to 8925,
// across both frames. The six scale rows step by 375 twips from 840, so the last one, at 2715,
// ends at 3090, inside the frame's 3300.
std::span<const ControlRow> FrmValutazione::controlTable()
{
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Frame1", .kind = R::Frame, .left = 1965, .top = 90, .width = 3345, .height = 3300,
         .back = rgb::Cyan},
        {.name = "Label9", .parent = "Frame1", .left = 120, .top = 240, .width = 3105,
         .height = 405, .caption = "SCALA DI VALUTAZIONE", .points = 9.75, .bold = true,
         .fore = rgb::Purple, .align = align::Centre},
        // The six rows of the scale, top to bottom.
        {.name = "Label1", .parent = "Frame1", .left = 480, .top = 840, .width = 2625,
         .height = 375, .caption = "10/10 ottimo", .points = 12, .bold = true, .fore = rgb::Blue},
        {.name = "Label7", .parent = "Frame1", .left = 480, .top = 1215, .width = 2625,
         .height = 375, .caption = " 9/10 ottimo", .points = 12, .bold = true, .fore = rgb::Blue},
        {.name = "Label6", .parent = "Frame1", .left = 480, .top = 1590, .width = 2625,
         .height = 375, .caption = " 8/10 distinto", .points = 12, .bold = true, .fore = rgb::Blue},
        {.name = "Label5", .parent = "Frame1", .left = 480, .top = 1965, .width = 2625,
         .height = 375, .caption = " 7/10 buono", .points = 12, .bold = true, .fore = rgb::Blue},
        {.name = "Label3", .parent = "Frame1", .left = 480, .top = 2340, .width = 2625,
         .height = 375, .caption = " 6/10 sufficiente", .points = 12, .bold = true,
         .fore = rgb::Blue},
        {.name = "Label2", .parent = "Frame1", .left = 480, .top = 2715, .width = 2625,
         .height = 375, .caption = " 5/10 sufficiente (!)", .points = 12, .bold = true,
         .fore = rgb::Blue},
        {.name = "Frame2", .kind = R::Frame, .left = 5580, .top = 90, .width = 3345, .height = 3300,
         .back = rgb::Cyan},
        {.name = "Label8", .parent = "Frame2", .left = 120, .top = 240, .width = 3105,
         .height = 405, .caption = "ATTESTATO DI VALUTAZIONE", .points = 9.75, .bold = true,
         .fore = rgb::Purple, .align = align::Centre},
        {.name = "Label4", .parent = "Frame2", .left = 240, .top = 840, .width = 2865,
         .height = 2160,
         .caption = "Puoi stampare l'attestato  dopo aver eseguito per intero almeno un esercizio",
         .points = 12, .bold = true, .fore = rgb::Blue, .align = align::TopCentre},
        {.name = "Label10", .left = 1965, .top = 3600, .width = 6960, .height = 840,
         .caption = "L'attestato di valutazione va ritagliato e incollato sul quaderno accanto "
                    "alle operazioni eseguite",
         .points = 14, .fore = rgb::DarkRed, .align = align::TopCentre},
        closeButton(2055, 4650, 6825, 732, rgb::Cyan),
    };
    // clang-format on
    return rows;
}

// The brace list gives the object name, the window title, the design size and the back colour of
// the client area.
FrmValutazione::FrmValutazione(Program &runningProgram)
    : ClosableScreen(
        runningProgram,
        {"FrmValutazione", "SCALA  DI  VALUTAZIONE", {kWidth, kHeight}, rgb::LightCyan})
{
    // The table's last row is the closeButton row, so Command1_Click has a button to belong to.
    buildWithClose(controlTable());
    // A small fixed screen: shown at its design size, its controls where they were drawn.
    setOpensMaximized(false);
}

// Which control was pressed does not matter: labels and frames alike close the screen.
void FrmValutazione::clientPressed(QWidget *)
{
    // A click anywhere on the scale closes it.
    Command1_Click();
}
