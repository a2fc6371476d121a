// The sheet editor's controls, as designed (twips on an 11940 x 8820 client area). The 300
// boxes and the operation buttons are generated from their positions, not written row by row.

#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"
#include "screens/worksheets/frmMaschera.h"

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <utility>
#include <vector>

using namespace worksheets;

namespace {

using R = ControlRow;

// One name per field of each exercise. Every name is an indexed control with one box per row, so
// the grid holds kBoxCount times kSheetRows boxes.
constexpr int kBoxCount = kSheetExercises * kSheetFields;

// Exercises 1..6: their frames, in two rows of three.
constexpr const char *kFrameNames[kSheetExercises]
    = {"Frame7", "Frame6", "Frame2", "Frame3", "Frame1", "Frame5"};
// Indexed by exercise like kFrameNames, so the caption number follows e even though the frame
// names do not run in order.
constexpr const char *kFrameCaptions[kSheetExercises]
    = {"Esercizio n.1", "Esercizio n.2", "Esercizio n.3",
       "Esercizio n.4", "Esercizio n.5", "Esercizio n.6"};
// Picked by e % 3 and e / 3. For example, exercise 5 (e = 4) sits at left 3408, top 4464.
constexpr int kFrameLefts[3] = {84, 3408, 6720};
constexpr int kFrameTops[2] = {60, 4464};

// Inside a frame: the five boxes of a row and the ten rows.
constexpr int kBoxLefts[kSheetFields] = {24, 648, 1272, 1896, 2520};
constexpr int kFirstRowTop = 204;
constexpr int kLastRowTop = 3528;
// Below the last row of boxes, whose bottom is at 3528 + 348 = 3876.
constexpr int kButtonsTop = 3915;

// The right-hand column.
constexpr int kColumnLeft = 9990;
constexpr int kColumnWidth = 1884;

// Spreads the ten rows evenly between kFirstRowTop and kLastRowTop. The whole offset is rounded,
// not each step, so the gaps differ by at most a twip. Row 1 is 204 + round(3324 / 9) = 573, and
// row 9 is 3528.
int rowTop(int row)
{
    return kFirstRowTop + int(std::lround(double(kLastRowTop - kFirstRowTop) * row / 9));
}

// "Text1" .. "Text30", kept for the table's lifetime.
const char *boxName(int n)
{
    // Built once on first use and held in a function-local static, so the pointers handed out by
    // constData stay valid while the control rows keep them as plain const char *. The argument n
    // must lie in 1..kBoxCount; it is not checked.
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> all;
        for (int i = 1; i <= kBoxCount; ++i)
            all.push_back("Text" + QByteArray::number(i));
        return all;
    }();
    return names[size_t(n - 1)].constData();
}

// clang-format off
constexpr R columnLabel(const char *name, int top, int height, const char *caption, double points)
{
    // Every column label shares the left edge, width, bold dark red face and centring; only the
    // name, top, height, caption and size vary.
    return {.name = name, .left = kColumnLeft, .top = top, .width = kColumnWidth,
            .height = height, .caption = caption, .points = points, .bold = true,
            .fore = rgb::DarkRed, .align = align::Centre};
}

// The six search buttons share the name "Command5" and differ only by index, top and caption.
// Their rows carry no binding.
constexpr R command5(int index, int top, const char *caption)
{
    return {.name = "Command5", .index = index, .kind = R::Command, .group = "commands",
            .left = kColumnLeft,
            .top = top, .width = kColumnWidth, .height = 420, .caption = caption,
            .points = 8.25, .bold = true, .back = rgb::Orange};
}
// clang-format on

} // namespace

// Bind callback for field N: stores the box in Text[N][row]. It returns false, leaving the array
// untouched, when the owner is not a frmMaschera, the widget is not a QLineEdit or the row is
// outside 0..kSheetRows-1.
template<int N>
bool frmMaschera::bindText(QObject &owner, QWidget *widget, int row)
{
    auto *form = dynamic_cast<frmMaschera *>(&owner);
    auto *box = qobject_cast<QLineEdit *>(widget);
    if (!form || !box || row < 0 || row >= kSheetRows)
        return false;
    form->Text[N][size_t(row)] = box;
    return true;
}

// Finds the first row at or after `from` whose box is still unbound; a negative `from` counts as
// 0, and -1 means every row is bound. Unlike bindText, the reference cast throws std::bad_cast
// when the owner is not a frmMaschera.
template<int N>
int frmMaschera::firstEmptyText(QObject &owner, int from)
{
    auto &form = dynamic_cast<frmMaschera &>(owner);
    for (int row = std::max(from, 0); row < kSheetRows; ++row)
        if (!form.Text[N][size_t(row)])
            return row;
    return -1;
}

// Expands into one ControlBinding per index 0..kBoxCount-1, pairing the two template instances for
// that field. Entry n-1 therefore stores into Text[n-1].
template<std::size_t... N>
std::array<ControlBinding, sizeof...(N)> frmMaschera::textBindings(std::index_sequence<N...>)
{
    return {ControlBinding{&bindText<int(N)>, &firstEmptyText<int(N)>}...};
}

// Builds the table once and returns a span over the static vector. For each exercise it holds the
// frame, then its boxes row by row and field by field, then its four operation buttons. The
// right-hand column follows last.
std::span<const ControlRow> frmMaschera::controlTable()
{
    using M = frmMaschera;
    static const std::vector<ControlRow> rows = [] {
        const auto bindings = textBindings(std::make_index_sequence<kBoxCount>());
        // Each of Command1..Command4 is an indexed control with one button per exercise, its index
        // being the exercise number e.
        const std::array<ControlBinding, 4> operationButtons = {
            bindTo<&M::Command1>, bindTo<&M::Command2>, bindTo<&M::Command3>, bindTo<&M::Command4>};
        const char *const operationNames[4] = {"Command1", "Command2", "Command3", "Command4"};
        const char *const operationCaptions[4] = {"+", "-", "x", ":"};

        std::vector<ControlRow> all;
        // Per exercise, one frame, kSheetFields * kSheetRows boxes and four buttons. The extra 20
        // covers the 17 rows of the right-hand column.
        all.reserve(kSheetExercises * (1 + kSheetFields * kSheetRows + 4) + 20);
        // clang-format off
        for (int e = 0; e < kSheetExercises; ++e) {
            const char *frame = kFrameNames[e];
            // The width 3240 holds the five boxes (the last ends at 2520 + 600 = 3120) and the
            // buttons (the last ends at 2400 + 744 = 3144).
            all.push_back({.name = frame, .kind = R::Frame, .left = kFrameLefts[e % 3],
                           .top = kFrameTops[e / 3], .width = 3240, .height = 4344,
                           .caption = kFrameCaptions[e], .points = 8.25, .bold = true,
                           .fore = rgb::Navy, .back = rgb::LightOrange});
            for (int r = 0; r < kSheetRows; ++r) {
                for (int f = 0; f < kSheetFields; ++f) {
                    // Field f of exercise e is box number 5e + f + 1; for example, e = 2 and f = 3
                    // give "Text14". All ten rows share that name, with the row as index.
                    const int n = kSheetFields * e + f + 1;
                    // Binding n-1 stores into Text[n-1][r]. The length limit is chosen per field,
                    // so the same column of every exercise shares it.
                    all.push_back({.name = boxName(n), .index = r, .bind = bindings[size_t(n - 1)],
                                   .kind = R::TextBox, .parent = frame, .left = kBoxLefts[f],
                                   .top = rowTop(r), .width = 600, .height = 348, .points = 12,
                                   .bold = true, .maxLength = kFieldLimits[size_t(f)]});
                }
            }
            // The buttons are 744 wide on an 792 step: "+" at 24, "-" at 816, "x" at 1608, ":" at
            // 2400.
            for (int k = 0; k < 4; ++k)
                all.push_back({.name = operationNames[k], .index = e,
                               .bind = operationButtons[size_t(k)], .kind = R::Command,
                               .parent = frame, .group = "operations", .left = 24 + k * 792,
                               .top = kButtonsTop, .width = 744, .height = 372,
                               .caption = operationCaptions[k], .points = 12, .bold = true,
                               .back = rgb::Orange});
        }
        // Stacked top to bottom: labels, Command5 indexes 0..5, the four Option3 levels in a
        // two-by-two grid (972 = 912 width + 60 gap), then the two cmdSalva buttons. Index 1,
        // "Salva", sits above index 0, "Carica".
        const ControlRow column[] = {
            columnLabel("Label1", 60, 600, "Preparazione scheda di verifica", 9.75),
            columnLabel("Label2", 720, 300, "RICERCA DEL", 9.75),
            columnLabel("Label3", 1020, 480, "OPERAZIONI DI TIPO 1", 9.75),
            command5(0, 1500, "TERMINE"), command5(1, 1950, "RISULTATO"),
            command5(2, 2400, "TERMINE O RISULTATO"),
            columnLabel("Label4", 2940, 480, "OPERAZIONI DI TIPO 2", 9.75),
            command5(3, 3420, "NUMERO"), command5(4, 3870, "SEGNO"),
            command5(5, 4320, "NUMERO O SEGNO"),
            columnLabel("Label5", 4860, 300, "LIVELLI", 9.75),
            {.name = "Option3", .index = 0, .kind = R::Option, .group = "levels",
             .left = kColumnLeft, .top = 5220, .width = 912, .height = 480, .caption = " 1 - 30",
             .points = 9.75, .bold = true, .fore = rgb::DarkBlue},
            {.name = "Option3", .index = 1, .kind = R::Option, .group = "levels",
             .left = kColumnLeft + 972, .top = 5220, .width = 912, .height = 480,
             .caption = "30 -  60", .points = 9.75, .bold = true, .fore = rgb::DarkBlue},
            {.name = "Option3", .index = 2, .kind = R::Option, .group = "levels",
             .left = kColumnLeft, .top = 5760, .width = 912, .height = 480, .caption = "60 - 99",
             .points = 9.75, .bold = true, .fore = rgb::DarkBlue},
            {.name = "Option3", .index = 3, .kind = R::Option, .group = "levels",
             .left = kColumnLeft + 972, .top = 5760, .width = 912, .height = 480,
             .caption = " 1 - 99", .points = 9.75, .bold = true, .fore = rgb::DarkBlue},
            {.name = "cmdSalva", .index = 1, .bind = bindTo<&M::cmdSalva>, .kind = R::Command,
             .group = "commands", .left = kColumnLeft, .top = 6600, .width = kColumnWidth,
             .height = 684, .caption = "Salva la scheda", .points = 9.75, .bold = true,
             .back = rgb::Orange},
            {.name = "cmdSalva", .index = 0, .bind = bindTo<&M::cmdSalva>, .kind = R::Command,
             .group = "commands", .left = kColumnLeft, .top = 7440, .width = kColumnWidth,
             .height = 684, .caption = "Carica la scheda selezionata", .points = 9.75, .bold = true,
             .back = rgb::Orange},
        };
        // clang-format on
        all.insert(all.end(), std::begin(column), std::end(column));
        return all;
    }();
    return rows;
}
