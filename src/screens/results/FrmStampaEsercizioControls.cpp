// The printout screen's controls, as designed (twips on an 11940 x 8595 client area).

#include "screens/results/FrmStampaEsercizio.h"

#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"
#include "screens/results/FrmStampaEsercizioControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

// The one font family of the screen's rows. Label6 and txtNome name no font in their rows and give
// only point sizes.
constexpr const char *kCourier = "Courier";
// The same 9.75 points as the form's font set in the constructor.
constexpr double kFormPoints = 9.75;

using R = ControlRow;

} // namespace

// The table is built on the first call only. It lives in a function-local static vector for the
// rest of the program, so the span returned stays valid across calls.
std::span<const ControlRow> FrmStampaEsercizio::controlTable()
{
    // A command of the bottom row, in Frame1.
    const auto command = [](int i, int left, const char *caption) {
        // Buttons are 2796 twips wide, at lefts 144, 3048, 5928 and 8832. That leaves gaps of 108,
        // 84 and 108 twips. The last button ends at 11628, inside Frame1's 11688.
        return R{.name = "Option1",
                 .index = i,
                 .bind = bindTo<&FrmStampaEsercizio::Option1>,
                 .kind = R::Option,
                 .parent = "Frame1",
                 .group = "commands",
                 .left = left,
                 .top = 45,
                 .width = 2796,
                 .height = 720,
                 .caption = caption,
                 .font = kCourier,
                 .points = kFormPoints,
                 .bold = true};
    };
    // An immediately invoked lambda lets a vector filled by a loop still be a static initialised
    // once. The by-reference capture of `command` is used only during that first call.
    static const std::vector<ControlRow> rows = [&] {
        // clang-format off
        std::vector<ControlRow> all{
            {.name = "Label5", .left = 0, .top = 45, .width = 11940, .height = 360,
             .caption = "E S E R C I Z I   E S E G U I T I ", .font = kCourier,
             .points = kFormPoints, .bold = true, .back = rgb::Yellow, .align = Qt::AlignCenter},
        };
        // Three columns of ten; the third is narrower and its rows further apart.
        for (int i = 1; i <= kShownLines; ++i) {
            // Example: i = 23 gives column 2 and row 2, so left 10350, top 450 + 660 * 2 = 1770
            // and width 1440. i = 10 gives column 0 and row 9, top 450 + 615 * 9 = 5985.
            const int column = (i - 1) / 10;
            const int row = (i - 1) % 10;
            // Indices run 1 to 30, matching the header's LblOp array whose slot 0 stays empty. The
            // lowest label, in column 2 at row 9, ends at 6390 + 600 = 6990, above Frame1 at 7305.
            all.push_back({.name = "LblOp", .index = i, .bind = bindTo<&FrmStampaEsercizio::LblOp>,
                           .group = "lines", .left = column == 0 ? 45 : column == 1 ? 5505 : 10350,
                           .top = 450 + (column < 2 ? 615 : 660) * row,
                           .width = column < 2 ? 5145 : 1440, .height = 600, .font = kCourier,
                           .points = kFormPoints, .back = rgb::Yellow});
        }
        // Each parent row stands before the rows that name it as parent: Frame1 before the four
        // commands, fraNome before its four children. fraNome's centre is 2610 + 3360 = 5970
        // across and 2047 + 2250 = 4297 down, half of the 11940 x 8595 design area.
        const ControlRow rest[] = {
            {.name = "Frame1", .kind = R::Frame, .left = 72, .top = 7305, .width = 11688,
             .height = 825, .font = kCourier, .points = kFormPoints, .back = rgb::Yellow},
            command(0, 144, "E S C I"),
            command(1, 3048, "SCRIVI IL NOME"),
            command(2, 5928, "STAMPA"),
            command(3, 8832, "ATTESTATO"),
            // The name panel, centred on the design client area; it opens centred on the screen.
            {.name = "fraNome", .bind = bindTo<&FrmStampaEsercizio::fraNome>, .kind = R::Frame,
             .left = 2610, .top = 2047, .width = 6720, .height = 4500, .font = kCourier,
             .points = kFormPoints, .back = rgb::Lilac, .visible = false},
            {.name = "Label6", .bind = bindTo<&FrmStampaEsercizio::Label6>, .parent = "fraNome",
             .left = 720, .top = 195, .width = 4950, .height = 465,
             .caption = "   IMMETTI   IL  TUO  NOME", .points = 14.25, .bold = true,
             .fore = rgb::DarkRed},
            {.name = "txtNome", .bind = bindTo<&FrmStampaEsercizio::txtNome>, .kind = R::TextBox,
             .parent = "fraNome", .left = 225, .top = 885, .width = 5940, .height = 690,
             .points = 21.75, .bold = true, .fore = rgb::DarkRed, .back = rgb::Lilac,
             .maxLength = 15},
            {.name = "Label4", .parent = "fraNome", .left = 285, .top = 1740, .width = 5925,
             .height = 630, .caption = "Il nome viene troncato automaticamente alla 15a lettera",
             .font = kCourier, .points = 12},
            {.name = "Label9", .parent = "fraNome", .left = 270, .top = 2400, .width = 5925,
             .height = 450, .caption = "Presta attenzione all'ortografia", .font = kCourier,
             .points = 12},
            {.name = "cmdAvanti", .bind = bindTo<&FrmStampaEsercizio::cmdAvanti>,
             .kind = R::Command, .parent = "fraNome", .left = 1980, .top = 3120, .width = 2700,
             .height = 930, .caption = "AVANTI", .font = kCourier, .points = kFormPoints,
             .back = rgb::Magenta},
        };
        // clang-format on
        all.insert(all.end(), std::begin(rest), std::end(rest));
        // The header title comes first, then the 30 log labels, then the rows of `rest`.
        return all;
    }();
    // The span views the static vector, which is never changed after it is built.
    return rows;
}
