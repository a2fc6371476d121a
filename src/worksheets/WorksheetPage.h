#pragma once

namespace worksheets {

// Lines of one worksheet, shown and printed.
inline constexpr int kSheetLines = 60;

struct PagePoint
{
    double x;
    double y;
};

// Where line i (1..60) of a printed worksheet starts, in twips from the printable area's
// corner: six blocks of ten, three down the left half of the sheet and three down the right,
// 400 twips a line and an extra 500 between blocks.
constexpr PagePoint sheetLinePosition(int i)
{
    const int block = (i - 1) / 10;
    const int row = (i - 1) % 10;
    return {block < 3 ? 1000.0 : 6000.0, 2000.0 + 4500.0 * (block % 3) + 400.0 * row};
}

} // namespace worksheets
