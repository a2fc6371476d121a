// The start screen's controls, as designed (twips on its client area, see StartScreenSize.h).

#include "screens/start/frmInizio.h"

#include "core/Choices.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>

// clang-format off
namespace {

using R = ControlRow;

// Objective buttons stand two to a row; level buttons one to a row.
constexpr int kObjTop[3] = {360, 1440, 2520};
// Level rows step by 810 twips, and each level button is 795 tall, so neighbouring levels are 15
// twips apart: the first spans 330 to 1125 and the second starts at 1140. The objective rows above
// step by 1080 for buttons 1050 or 1065 tall.
constexpr int kLevTop[4] = {330, 1140, 1950, 2760};

// A push-style choice and the marker strip at its right, in a frame.
constexpr R choice(const char *name, ControlBinding bind, int i, const char *caption, int top,
                   int height, double points, const char *frame, const char *group)
{
    // Every choice sits at left 105 and is 3585 wide, so it ends at 3690. Its marker is given the
    // same top and height, so the strip lines up with the button it marks.
    return {.name = name, .index = i, .bind = bind, .kind = R::Option, .parent = frame,
            .group = group, .left = 105,
            .top = top, .width = 3585, .height = height, .caption = caption, .points = points,
            .bold = true, .fore = rgb::DarkBlue};
}
constexpr R marker(const char *name, ControlBinding bind, int i, int top, int height,
                   const char *frame, const char *group)
{
    // The marker starts 45 twips past the button's right edge (3735 - 3690). Its 240 width ends at
    // 3975, inside the 4050-wide objective and level frames. It sets no kind and no caption, so
    // only its light-yellow background shows.
    return {.name = name, .index = i, .bind = bind, .parent = frame, .group = group,
            .left = 3735, .top = top,
            .width = 240, .height = height, .back = rgb::LightYellow};
}

} // namespace

// Builds the rows on the first call and then returns a span over the same static vector on every
// later call. Each row with a parent comes after its frame in the table: fraTitolo, Frame1, Frame2
// and Frame3 all precede their children.
std::span<const ControlRow> frmInizio::controlTable()
{
    // `i` indexes kObjectives, Option1 and Label9 together, and `row` picks one of the three tops.
    // Objectives i and i+3 therefore share a row and a place in Frame1. For example, objective(3,
    // 0, ...) and objective(0, 0, ...) are both at top 360.
    const auto objective = [](int i, int row, int height, double points) {
        // Returns the button and its marker as one pair, so the loop below can append both in
        // order.
        return std::array{
            choice("Option1", bindTo<&frmInizio::Option1>, i, kObjectives[i].caption, kObjTop[row],
                   height, points, "Frame1", "objectives"),
            marker("Label9", bindTo<&frmInizio::Label9>, i, kObjTop[row], height, "Frame1",
                   "objective marks")};
    };
    // For levels, `i` also picks the row, and all four share the height 795 and a 14.25-point
    // font.
    const auto level = [](int i) {
        return std::array{
            choice("Option2", bindTo<&frmInizio::Option2>, i, kLevels[i].caption, kLevTop[i], 795,
                   14.25, "Frame2", "levels"),
            marker("Label10", bindTo<&frmInizio::Label10>, i, kLevTop[i], 795, "Frame2",
                   "level marks")};
    };
    // The two summary lines share left 3270, width 7875 and height 495. Their captions "Obiettivo"
    // and "Livello" are the texts that resetChoices restores.
    const auto summary = [](const char *name, ControlBinding bind, int top, const char *caption) {
        return R{.name = name, .bind = bind, .left = 3270, .top = top, .width = 7875, .height = 495,
                 .caption = caption, .points = 18, .bold = true, .fore = rgb::DarkRed,
                 .back = rgb::Yellow, .align = align::MiddleLeft};
    };
    // The lambda runs only once, when the static is first initialised. The local lambdas it
    // captures by reference are used only during that call.
    static const std::vector<ControlRow> rows = [&] {
        std::vector<ControlRow> all{
            {.name = "fraTitolo", .kind = R::Frame, .width = 11745, .height = 1800,
             .back = rgb::LightYellow},
            {.name = "lblNomeOperazione", .bind = bindTo<&frmInizio::lblNomeOperazione>,
             .parent = "fraTitolo", .left = 150, .top = 90, .width = 11445, .height = 1140,
             .points = 48, .bold = true, .fore = rgb::Blue, .align = align::Centre},
            {.name = "Label6", .parent = "fraTitolo", .left = 150, .top = 1230, .width = 11445,
             .height = 480, .caption = " OPERAZIONI IN  RIGA CON NUMERI INTERI", .points = 18,
             .bold = true, .fore = rgb::DarkRed, .align = align::Centre},
            {.name = "Label7", .left = 540, .top = 2085, .width = 2490, .height = 480,
             .caption = "Le tue scelte", .points = 18, .bold = true, .fore = rgb::DarkBlue,
             .align = align::MiddleLeft},
            summary("Label1", bindTo<&frmInizio::Label1>, 2130, "Obiettivo"),
            summary("Label3", bindTo<&frmInizio::Label3>, 2580, "Livello"),
            {.name = "lblCambiaOb", .bind = bindTo<&frmInizio::lblCambiaOb>, .kind = R::ClickLabel,
             .left = 480, .top = 3150, .width = 3645, .height = 435,
             .caption = "Cambia gli obiettivi", .points = 18, .bold = true, .fore = rgb::DarkBlue,
             .back = rgb::LightYellow, .align = align::MiddleLeft},
            {.name = "Frame1", .bind = bindTo<&frmInizio::Frame1>, .kind = R::ClickFrame,
             .left = 300, .top = 3615, .width = 4050, .height = 3645, .caption = "OBIETTIVI",
             .points = 12, .bold = true, .fore = rgb::DarkBlue},
        };
        // Objectives 4 to 6 come first, so that the design stacks 1 to 3 on top of them.
        for (const auto &pair : {objective(3, 0, 1065, 14.25), objective(4, 1, 1050, 13.5),
                                 objective(5, 2, 1050, 13.5), objective(0, 0, 1050, 13.5),
                                 objective(1, 1, 1050, 13.5), objective(2, 2, 1050, 13.5)})
            all.insert(all.end(), pair.begin(), pair.end());
        // Frame2 comes after all twelve objective rows and before the eight level rows that name
        // it as parent.
        all.push_back({.name = "Frame2", .bind = bindTo<&frmInizio::Frame2>, .kind = R::Frame,
                       .left = 4440, .top = 3615, .width = 4050, .height = 3645,
                       .caption = "LIVELLI", .points = 12, .bold = true, .fore = rgb::DarkBlue});
        // This appends Option2 and Label10 in alternation, indices 0 to 3.
        for (int i = 0; i < 4; ++i) {
            const auto pair = level(i);
            all.insert(all.end(), pair.begin(), pair.end());
        }
        // "Esci" (Option3 index 1) has no parent, so its place is on the client area. The curtains
        // fill the full design height of 8340, and Picture1's left 11730 plus its width 180
        // reaches the client width of 11910.
        const ControlRow rest[] = {
            {.name = "Frame3", .bind = bindTo<&frmInizio::Frame3>, .kind = R::Frame, .left = 8595,
             .top = 3615, .width = 2925, .height = 3660, .caption = "OPERATIVITA'", .points = 12,
             .bold = true, .fore = rgb::DarkBlue},
            {.name = "Option3", .index = 0, .bind = bindTo<&frmInizio::Option3>, .kind = R::Option,
             .parent = "Frame3", .left = 75, .top = 330, .width = 2775, .height = 1500,
             .caption = "Avanti", .points = 14.25, .bold = true, .fore = rgb::DarkBlue},
            {.name = "Option3", .index = 1, .bind = bindTo<&frmInizio::Option3>, .kind = R::Option,
             .left = 8685, .top = 5565, .width = 2775, .height = 1575, .caption = "Esci",
             .points = 14.25, .bold = true, .fore = rgb::DarkBlue},
            {.name = "Label5", .left = 270, .top = 7440, .width = 11445, .height = 705,
             .caption = "Il nuovo software di Velmaro", .points = 15.75, .bold = true,
             .fore = rgb::DarkBlue, .align = align::Centre},
            // The curtains, docked to the left and right edges; the load step widens them.
            {.name = "Picture2", .bind = bindTo<&frmInizio::Picture2>, .kind = R::Picture,
             .width = 315, .height = 8340, .back = rgb::Magenta},
            {.name = "Picture1", .bind = bindTo<&frmInizio::Picture1>, .kind = R::Picture,
             .left = 11730, .width = 180, .height = 8340, .back = rgb::Magenta},
        };
        // Being last, the curtains are stacked above every other control, by the same ordering
        // rule the objective loop relies on.
        all.insert(all.end(), std::begin(rest), std::end(rest));
        return all;
    }();
    return rows;
}
// clang-format on
