/*
 * Lays out a page of example exercises as labels that share one name and are told apart by index.
 * Headings run across the page, red marks sit at the left, and up to three examples fill each row.
 * The helpers fix font, bold and row height, so the table gives only positions, text and colour.
 * The constructor hands the table and a pink look to InfoScreen.
 */
#include "screens/info/frmEsempi.h"

#include "screens/common/Palette.h"

namespace {

constexpr double kWidth = 12000;
constexpr double kHeight = 6600;
// Every row is 500 high. The tops step by 540 (3240, 3780, 4320, 4860), leaving 40 between rows.
constexpr int kRowHeight = 500;

ControlRow text(int index, int left, int top, int width, const char *caption, int colour)
{
    return {.name = "Label1",
            .index = index,
            .left = left,
            .top = top,
            .width = width,
            .height = kRowHeight,
            .caption = caption,
            .points = 19.5,
            .bold = true,
            .fore = colour};
}
ControlRow heading(int index, int top, const char *caption)
{
    return text(index, 375, top, 11250, caption, rgb::DarkBlue);
}
// The red mark at the left of a row of examples.
ControlRow mark(int index, int top, const char *caption)
{
    return text(index, 480, top, 1200, caption, rgb::Red);
}
ControlRow example(int index, int column, int top, const char *caption)
{
    // Columns 0, 1 and 2 start at 2160, 5160 and 8160. With a width of 2700, the last ends at
    // 10860, inside the 12000 width.
    return text(index, 2160 + column * 3000, top, 2700, caption, rgb::DarkBlue);
}

} // namespace

std::span<const ControlRow> frmEsempi::controlTable()
{
    // Indices follow table order, 0 to 20. The two rows at 4860 have no mark and continue the row
    // at 4320. The close button, at 5640 + 600, ends at 6240, inside the 6600 height.
    static const ControlRow rows[] = {
        heading(0, 240, "OPERAZIONI   DI   TIPO   1: segno di  = sempre a destra"),
        mark(1, 840, "osa 1"),
        example(2, 0, 840, "3 + 6 = ?"),
        mark(3, 1380, "osa 2"),
        example(4, 0, 1380, "3 + ? = 9"),
        mark(5, 1920, "osa 3"),
        example(6, 0, 1920, "? + 6 = 9"),
        heading(7, 2640, "OPERAZIONI    DI   TIPO   2: segno di = a destra o a sinistra"),
        mark(8, 3240, "osa 1"),
        example(9, 0, 3240, "3 + 6 = ?"),
        example(10, 1, 3240, "3 + ? = 9"),
        example(11, 2, 3240, "? + 6 = 9"),
        mark(12, 3780, "osa 2"),
        example(13, 0, 3780, "? = 3 + 6"),
        example(14, 1, 3780, "9 = ? + 6"),
        example(15, 2, 3780, "9 = 3 + ?"),
        mark(16, 4320, "osa 3"),
        example(17, 0, 4320, "3 + 6 ? 9"),
        example(18, 1, 4320, "3 + 6 ? 11"),
        example(19, 0, 4860, "9 ?  3 + 6"),
        example(20, 1, 4860, "11 ? 3 + 6"),
        closeButton(4560, 5640, 2880, 600),
    };
    return rows;
}

frmEsempi::frmEsempi(Program &runningProgram)
    : InfoScreen(runningProgram, {"frmEsempi", "Esempi", {kWidth, kHeight}, rgb::Pink},
                 controlTable())
{ }
