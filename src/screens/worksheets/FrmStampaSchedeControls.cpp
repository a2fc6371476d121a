// The worksheet screen's controls, as designed (twips on an 11940 x 8595 client area).

#include "core/Choices.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"
#include "screens/worksheets/FrmStampaSchede.h"
#include "worksheets/WorksheetPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

using R = ControlRow;

// Font of the objective and level option buttons; the other rows leave the font unset.
constexpr const char *kButtonFont = "Arial";
// Caption size of the four frames; kCommandPoints is the size of every command button.
constexpr double kFramePoints = 9.75;
constexpr double kCommandPoints = 8.25;

// The three columns of the sheet on screen.
constexpr int kColumnX[3] = {285, 4260, 8175};

} // namespace

// Builds the rows in a fixed order: Label1, the sixty sheet lines, the two spares, Frame1 with its
// click label, objectives and marks, Frame2 with its levels and marks, then the two sheet frames
// and the commands. Each frame row comes before the rows that name it as parent.
std::span<const ControlRow> FrmStampaSchede::controlTable()
{
    // A function-local static filled by the lambda on the first call, so the table is built once
    // and the returned span stays valid for the rest of the run.
    static const std::vector<ControlRow> rows = [] {
        // clang-format off
        std::vector<ControlRow> all{
            {.name = "Label1", .bind = bindTo<&FrmStampaSchede::Label1>, .left = 90, .top = 165,
             .width = 6810, .height = 435, .points = 12, .fore = rgb::Blue,
             .back = rgb::LightOrange},
        };
        // Lines 1-30 in three columns from y 1125, lines 31-60 in the same columns from y 3435.
        for (int i = 1; i <= worksheets::kSheetLines; ++i) {
            const int half = (i - 1) / 30;
            const int column = (i - 1) % 30 / 10;
            const int row = (i - 1) % 10;
            all.push_back({.name = "LblOp", .index = i, .bind = bindTo<&FrmStampaSchede::LblOp>,
                           .group = "lines", .left = kColumnX[column],
                           .top = (half == 0 ? 1125 : 3435) + 210 * row, .width = 3510,
                           .height = 225, .font = "Courier New", .points = 9.75, .bold = true,
                           .fore = rgb::Maroon, .back = rgb::LightOrange});
        }
        // Spares, outside the client area.
        for (int i : {0, 61}) {
            // At x 12000, y 9000, past the 11940 x 8595 design area, so the spares are built but
            // lie outside the visible client area.
            all.push_back({.name = "LblOp", .index = i, .bind = bindTo<&FrmStampaSchede::LblOp>,
                           .group = "lines", .left = 12000, .top = 9000, .width = 3510,
                           .height = 225, .font = "Courier New", .points = 9.75, .bold = true,
                           .fore = rgb::Maroon, .back = rgb::LightOrange});
        }
        // Coordinates of rows with a parent are relative to that frame. Frame1 starts with the
        // caption of the first objective page.
        all.push_back({.name = "Frame1", .bind = bindTo<&FrmStampaSchede::Frame1>,
                       .kind = R::Frame, .left = 45, .top = 5850, .width = 3495, .height = 2505,
                       .caption = "OBIETTIVI 1", .points = kFramePoints, .bold = true,
                       .fore = rgb::DarkRed, .back = rgb::LightYellow});
        // Sits above the objective buttons, at the top of Frame1.
        all.push_back({.name = "lblCambiaObSchede",
                       .bind = bindTo<&FrmStampaSchede::lblCambiaObSchede>, .kind = R::ClickLabel,
                       .parent = "Frame1", .left = 75, .top = 210, .width = 3045, .height = 525,
                       .caption = "Clicca per cambiare gli obiettivi", .points = 12,
                       .fore = rgb::Red});
        // Objectives 4-6 stand on the places of 1-3.
        for (int i = 0; i < 6; ++i) {
            // Only i % 3 sets the height, so objective 4 (i = 3) gets top 810, the same as
            // objective 1, and objective 5 gets 1350, like objective 2. The page brought to the
            // front is the one seen.
            const int top = 810 + 540 * (i % 3);
            all.push_back({.name = "Option1", .index = i, .bind = bindTo<&FrmStampaSchede::Option1>,
                           .kind = R::Option, .parent = "Frame1", .group = "objectives", .left = 90,
                           .top = top, .width = 3045, .height = 525,
                           .caption = kObjectives[i].caption, .font = kButtonFont, .points = 12,
                           .fore = rgb::DarkBlue});
            // The mark beside each objective button shares its top and height and is tied to it
            // through objectiveMarks_.
            all.push_back({.name = "Label9", .index = i, .bind = bindTo<&FrmStampaSchede::Label9>,
                           .parent = "Frame1", .group = "objective marks", .left = 3180, .top = top,
                           .width = 240, .height = 525, .back = rgb::LightYellow});
        }
        // Frame2 is built disabled, as are Frame3 and Frame4 below.
        all.push_back({.name = "Frame2", .bind = bindTo<&FrmStampaSchede::Frame2>,
                       .kind = R::Frame, .left = 3555, .top = 5835, .width = 2715, .height = 2505,
                       .caption = "LIVELLI", .points = kFramePoints, .bold = true,
                       .fore = rgb::DarkRed, .back = rgb::LightYellow, .enabled = false});
        // The steps are 540, 525 and 525 twips, so the levels are not evenly spaced.
        const int levelTops[4] = {300, 840, 1365, 1890};
        for (int i = 0; i < 4; ++i) {
            // The level captions come from kLevels[i].sheetCaption, and the objective captions
            // from kObjectives[i].caption.
            all.push_back({.name = "Option2", .index = i, .bind = bindTo<&FrmStampaSchede::Option2>,
                           .kind = R::Option, .parent = "Frame2", .group = "levels", .left = 60,
                           .top = levelTops[i], .width = 2265, .height = 510,
                           .caption = kLevels[i].sheetCaption, .font = kButtonFont, .points = 12,
                           .fore = rgb::DarkBlue});
            all.push_back({.name = "Label10", .index = i, .bind = bindTo<&FrmStampaSchede::Label10>,
                           .parent = "Frame2", .group = "level marks", .left = 2370,
                           .top = levelTops[i], .width = 240, .height = 510,
                           .back = rgb::LightYellow});
        }
        // Both print buttons start hidden; each sheet frame first shows only its view button.
        const ControlRow rest[] = {
            {.name = "Frame3", .bind = bindTo<&FrmStampaSchede::Frame3>, .kind = R::Frame,
             .left = 6300, .top = 5835, .width = 2745, .height = 2505, .caption = "ALUNNI",
             .points = kFramePoints, .bold = true, .fore = rgb::DarkRed, .back = rgb::LightYellow,
             .enabled = false},
            {.name = "CmdSchedaAlunni", .bind = bindTo<&FrmStampaSchede::CmdSchedaAlunni>,
             .kind = R::Command, .parent = "Frame3", .group = "commands", .left = 75, .top = 330,
             .width = 2580, .height = 510, .caption = "VISUALIZZA SCHEDA ALUNNI",
             .points = kCommandPoints, .bold = true},
            {.name = "CmdStampaAlunni", .bind = bindTo<&FrmStampaSchede::CmdStampaAlunni>,
             .kind = R::Command, .parent = "Frame3", .group = "commands", .left = 75, .top = 855,
             .width = 2580, .height = 510, .caption = "STAMPA SCHEDA ", .points = kCommandPoints,
             .bold = true, .visible = false},
            {.name = "Frame4", .bind = bindTo<&FrmStampaSchede::Frame4>, .kind = R::Frame,
             .left = 9075, .top = 5835, .width = 2745, .height = 2475, .caption = "DOCENTI",
             .points = kFramePoints, .bold = true, .fore = rgb::DarkRed, .back = rgb::LightYellow,
             .enabled = false},
            {.name = "CmdSchedaDocenti", .bind = bindTo<&FrmStampaSchede::CmdSchedaDocenti>,
             .kind = R::Command, .parent = "Frame4", .group = "commands", .left = 75, .top = 330,
             .width = 2580, .height = 510, .caption = "VISUALIZZA SCHEDA DOCENTI",
             .points = kCommandPoints, .bold = true},
            {.name = "CmdStampaDocenti", .bind = bindTo<&FrmStampaSchede::CmdStampaDocenti>,
             .kind = R::Command, .parent = "Frame4", .group = "commands", .left = 75, .top = 855,
             .width = 2580, .height = 510, .caption = "STAMPA SCHEDA", .points = kCommandPoints,
             .bold = true, .visible = false},
            {.name = "CmdRicomincia", .bind = bindTo<&FrmStampaSchede::CmdRicomincia>,
             .kind = R::Command, .group = "commands", .left = 6360, .top = 7260, .width = 5400,
             .height = 540, .caption = "CANCELLA SCHEDA", .points = kCommandPoints, .bold = true,
             .back = rgb::Grey},
            {.name = "Command1", .bind = bindTo<&FrmStampaSchede::Command1>, .kind = R::Command,
             .group = "commands", .left = 6360, .top = 7860, .width = 5400, .height = 540,
             .caption = "ESCI", .points = kCommandPoints, .bold = true},
        };
        // clang-format on
        all.insert(all.end(), std::begin(rest), std::end(rest));
        // The lambda's vector becomes the static table.
        return all;
    }();
    // The span views the static vector, so it never dangles.
    return rows;
}
