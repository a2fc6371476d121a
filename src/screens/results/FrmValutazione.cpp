#include "screens/results/FrmValutazione.h"

#include "screens/common/Palette.h"
#include "screens/common/Program.h"

#include <QPushButton>

namespace {

constexpr double kWidth = 10560;
constexpr double kHeight = 7860;

using R = ControlRow;

const ControlRow kRows[] = {
    {"Frame1", R::Frame, 1965, 90, 3345, 3300, "", 8.25, false, -1, rgb::Cyan},
    {"Label9", R::Label, 120, 240, 3105, 405, "SCALA DI VALUTAZIONE", 9.75, true, rgb::Purple, -1,
     "Frame1", "Arial", align::Centre},
    // The six rows of the scale, top to bottom.
    {"Label1", R::Label, 480, 840, 2625, 375, "10/10 ottimo", 12, true, rgb::Blue, -1, "Frame1"},
    {"Label7", R::Label, 480, 1215, 2625, 375, " 9/10 ottimo", 12, true, rgb::Blue, -1, "Frame1"},
    {"Label6", R::Label, 480, 1590, 2625, 375, " 8/10 distinto", 12, true, rgb::Blue, -1, "Frame1"},
    {"Label5", R::Label, 480, 1965, 2625, 375, " 7/10 buono", 12, true, rgb::Blue, -1, "Frame1"},
    {"Label3", R::Label, 480, 2340, 2625, 375, " 6/10 sufficiente", 12, true, rgb::Blue, -1,
     "Frame1"},
    {"Label2", R::Label, 480, 2715, 2625, 375, " 5/10 sufficiente (!)", 12, true, rgb::Blue, -1,
     "Frame1"},
    {"Frame2", R::Frame, 5580, 90, 3345, 3300, "", 8.25, false, -1, rgb::Cyan},
    {"Label8", R::Label, 120, 240, 3105, 405, "ATTESTATO DI VALUTAZIONE", 9.75, true, rgb::Purple,
     -1, "Frame2", "Arial", align::Centre},
    {"Label4", R::Label, 240, 840, 2865, 2160,
     "Puoi stampare l'attestato  dopo aver eseguito per intero almeno un esercizio", 12, true,
     rgb::Blue, -1, "Frame2", "Arial", align::TopCentre},
    {"Label10", R::Label, 1965, 3600, 6960, 840,
     "L'attestato di valutazione va ritagliato e incollato sul quaderno accanto alle "
     "operazioni eseguite",
     14, false, rgb::DarkRed, -1, "", "Arial", align::TopCentre},
    {"Command1", R::Command, 2055, 4650, 6825, 732, "C h i u d i", 12, false, -1, rgb::Cyan},
};

} // namespace

FrmValutazione::FrmValutazione(Program &program)
    : Form(program, QStringLiteral("FrmValutazione"), QSizeF(kWidth, kHeight))
{
    setWindowTitle(QStringLiteral("SCALA  DI  VALUTAZIONE"));
    setBackColor(client(), rgb::LightCyan);
    // A small fixed screen: shown at its design size, its controls where they were drawn.
    setOpensMaximized(false);
    buildControls(kRows);
    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
}

void FrmValutazione::Command1_Click()
{
    program.unload(this);
}

void FrmValutazione::clientPressed(QWidget *)
{
    // A click anywhere on the scale closes it.
    program.unload(this);
}
