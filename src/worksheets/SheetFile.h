#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class RandomSource;

// The hand-made verification sheet and its file "Esercizio.dat": six exercises of ten rows,
// each row five boxes (first number, sign, second number, "=", result). Pure functions: the
// screen reads and replaces the file through the platform's text-files seam.

namespace worksheets {

constexpr int kSheetExercises = 6;
constexpr int kSheetRows = 10;
constexpr int kSheetFields = 5;
// Columns of a print zone of the file.
constexpr int kPrintZone = 14;
// Most characters each box takes as typed: numbers 3, sign and "=" 1.
constexpr std::array<int, kSheetFields> kFieldLimits = {3, 1, 3, 1, 3};

// The five boxes of one row of one exercise.
using SheetRow = std::array<QString, kSheetFields>;

struct SheetGrid
{
    // cells[exercise 0..5][row 0..9][field 0..4]
    std::array<std::array<SheetRow, kSheetRows>, kSheetExercises> cells;

    friend bool operator==(const SheetGrid &, const SheetGrid &) = default;
};

// The four buttons of an exercise: "+", "-", "x", ":".
enum class SheetOperation { Piu, Meno, Per, Diviso };

// Re-seeds the source (from the clock) and fills the ten rows of `exercise` (0..5, the
// buttons' index) with operations of one kind over a and b from 1 to 20: "a+b", "(a+b)-b",
// "aXb", "(a*b):b", each with "=" and "..." for the result. Other exercises are untouched;
// an exercise outside 0..5 changes nothing.
void fillExercise(SheetGrid &grid, int exercise, SheetOperation operation, RandomSource &random);

// The file's bytes: ten lines, one per row, CR LF after each. A line holds the six exercises'
// rows, each the concatenation of its five boxes, in print zones of 14 columns: the first at
// column 1, each next one at the first zone start after the previous one's end that leaves at
// least one blank. An empty grid gives ten lines of seventy blanks. Text is UTF-8.
QByteArray serializeSheet(const SheetGrid &grid);

enum class SheetLoadStop {
    None, // ten rows read, nothing else in the file
    BadLine, // a line could not be read: unreadable characters, or a row without its
             // operation sign or "="
    MissingLine, // the file ended before its tenth line
    ExtraLines, // ten rows read, but more non-blank lines follow
};

struct SheetLoad
{
    // Rows 0..rowsRead - 1 of every exercise as read; later rows empty.
    SheetGrid grid;
    int rowsRead = 0;
    SheetLoadStop stop = SheetLoadStop::None;
    // File line (from 1) where reading stopped; 0 when it did not.
    int stopLine = 0;
};

// Reads the bytes of a sheet file. Any bytes are accepted: the reading stops at the first line
// it cannot understand and says where. Line ends may be CR LF, LF or CR; byte order marks are
// skipped wherever they stand, and take no column. Each line is split at the print zones (a row
// ends where a zone start follows a blank) and each row at its first operation sign (+, -, X,
// x, :) and the first "=" after it.
SheetLoad parseSheet(const QByteArray &bytes);

// Ends a load at its first row with a box longer than the editor lets it be typed (see
// kFieldLimits), as at a bad line: such a row would not fit its boxes.
void stopAtOverlongRows(SheetLoad &load);

// Copies the rows a load read into `grid`, every exercise; the other rows stay as they were.
void applyLoad(SheetGrid &grid, const SheetLoad &load);

enum class RowProblem {
    TooLong, // a box longer than it may be typed (see kFieldLimits)
    Unreadable, // saved, the row would not read back as it is
};

struct UnreadableRow
{
    int exercise = 0; // 0..5
    int row = 0; // 0..9
    RowProblem problem = RowProblem::Unreadable;
};

// The rows that saving would not keep as typed, in file order; checked by reading each saved
// line back. A row of five empty boxes reads back fine.
QList<UnreadableRow> unreadableRows(const SheetGrid &grid);

} // namespace worksheets
