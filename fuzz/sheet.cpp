// Fuzzes the reader of the worksheet file "Esercizio.dat". Beyond "no crash", checks that the
// reader's account of where it stopped matches the rows it kept, and that whatever it read saves
// and reads back to the same grid, a fixed point of saving.

#include "worksheets/SheetFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace worksheets;

namespace {

[[noreturn]] void broken(const char *property)
{
    std::fprintf(stderr, "sheet fuzzer: %s\n", property);
    std::abort();
}

bool rowIsEmpty(const SheetGrid &grid, int row)
{
    for (const auto &exercise : grid.cells) {
        for (const QString &box : exercise[size_t(row)]) {
            if (!box.isEmpty())
                return false;
        }
    }
    return true;
}

void checkStop(const SheetLoad &load)
{
    switch (load.stop) {
    case SheetLoadStop::None:
        if (load.rowsRead != kSheetRows || load.stopLine != 0)
            broken("a whole read reports a stop line or fewer rows");
        break;
    case SheetLoadStop::ExtraLines:
        if (load.rowsRead != kSheetRows || load.stopLine <= kSheetRows)
            broken("extra lines reported within the ten rows");
        break;
    case SheetLoadStop::BadLine:
    case SheetLoadStop::MissingLine:
        if (load.stopLine < 1 || load.stopLine > kSheetRows || load.rowsRead != load.stopLine - 1)
            broken("the stop line does not follow the rows read");
        break;
    }
    for (int row = load.rowsRead; row < kSheetRows; ++row) {
        if (!rowIsEmpty(load.grid, row))
            broken("a row not read holds text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const SheetLoad load = parseSheet(input);
    checkStop(load);

    const QByteArray saved = serializeSheet(load.grid);
    const SheetLoad again = parseSheet(saved);
    if (again.stop != SheetLoadStop::None || again.rowsRead != kSheetRows)
        broken("a saved grid does not read back whole");
    if (!(again.grid == load.grid))
        broken("a saved grid reads back different");
    if (serializeSheet(again.grid) != saved)
        broken("saving what was read back gives other bytes");

    // Saving flags no row that was read as one it could not keep. (Most inputs read no row, and
    // the check is the costliest step: an empty grid is left to the tests.)
    if (load.rowsRead > 0) {
        for (const UnreadableRow &problem : unreadableRows(load.grid)) {
            if (problem.problem == RowProblem::Unreadable)
                broken("a row that was read is flagged as unreadable");
        }
    }
    return 0;
}
