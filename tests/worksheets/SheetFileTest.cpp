/*
 * Tests the worksheet sheet file. fillExercise fills one exercise's rows with a button's
 * operation, and serializeSheet writes a grid as ten fixed-width text lines with one 14-column
 * zone per exercise. parseSheet reads bytes back into a SheetLoad that tells how many rows it read
 * and where and why it stopped, and applyLoad copies the read rows onto a shown grid.
 * unreadableRows flags typed cells that would not read back as typed. The check made again and
 * again is the round trip: whatever parseSheet returns must serialize and parse again with no stop
 * and an equal grid.
 */
#include "WorksheetsTest.h"
#include "platform/MersenneRandom.h"

#include "worksheets/SheetFile.h"

#include <random>

using namespace worksheets;

Q_DECLARE_METATYPE(SheetOperation)
Q_DECLARE_METATYPE(SheetLoadStop)

namespace {

// The four operations a button can apply; buttonGrid indexes them with a draw taken modulo 4.
const SheetOperation kButtons[]
    = {SheetOperation::Piu, SheetOperation::Meno, SheetOperation::Per, SheetOperation::Diviso};

// A grid whose six exercises were each filled by a button, chosen by `seed`.
SheetGrid buttonGrid(RandomSource &random, unsigned seed)
{
    SheetGrid grid;
    // `pick` chooses only the operation, and the operands come from `random`. The same seed with a
    // source in a different state gives the same operations but different numbers.
    std::mt19937 pick(seed);
    for (int exercise = 0; exercise < kSheetExercises; ++exercise)
        fillExercise(grid, exercise, kButtons[pick() % 4], random);
    return grid;
}

// The same grid at every call: the scripted source's own fixed sequence fills it.
SheetGrid fixedGrid()
{
    // A fresh scripted source on each call lets badInputs and the other tests rebuild the exact
    // grid that the saved bytes came from.
    ScriptedRandom random;
    return buttonGrid(random, 1);
}

QByteArray blankLine()
{
    // One line of an empty grid as serializeSheet writes it: seventy blanks, then CR LF.
    return QByteArray(70, ' ') + "\r\n";
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    // Assumes CR LF endings, with one after the last line too. split leaves an empty piece after
    // the final LF, which removeLast drops, and each remaining piece still ends in the CR.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1); // the CR
    return lines;
}

QByteArray joinedLines(const QList<QByteArray> &lines, const QByteArray &end)
{
    // Puts `end` after every line, the last one included, so joining linesOf output with CR LF
    // rebuilds the serialized bytes.
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + end;
    return bytes;
}

} // namespace

// Each case gives the operands queued for every row and the five boxes expected. Subtraction shows
// a+b first (7 and 15 give 22 - 15), and division shows a·b (7 and 15 give 105 : 15). The last two
// cases use the largest (20, 20) and the smallest (1, 1) operands.
void TestWorksheets::fillButtons_data()
{
    QTest::addColumn<SheetOperation>("button");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("+") << SheetOperation::Piu << 7 << 15
                       << QStringList{u"7"_qs, u"+"_qs, u"15"_qs, u"="_qs, u"..."_qs};
    QTest::newRow("-") << SheetOperation::Meno << 7 << 15
                       << QStringList{u"22"_qs, u"-"_qs, u"15"_qs, u"="_qs, u"..."_qs};
    QTest::newRow("x") << SheetOperation::Per << 7 << 15
                       << QStringList{u"7"_qs, u"X"_qs, u"15"_qs, u"="_qs, u"..."_qs};
    QTest::newRow(":") << SheetOperation::Diviso << 7 << 15
                       << QStringList{u"105"_qs, u":"_qs, u"15"_qs, u"="_qs, u"..."_qs};
    QTest::newRow(": largest") << SheetOperation::Diviso << 20 << 20
                               << QStringList{u"400"_qs, u":"_qs, u"20"_qs, u"="_qs, u"..."_qs};
    QTest::newRow("+ smallest") << SheetOperation::Piu << 1 << 1
                                << QStringList{u"1"_qs, u"+"_qs, u"1"_qs, u"="_qs, u"..."_qs};
}

void TestWorksheets::fillButtons()
{
    QFETCH(SheetOperation, button);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, row);
    ScriptedRandom random;
    for (int r = 0; r < kSheetRows; ++r)
        random.then(a, 20, 1).then(b, 20, 1);
    SheetGrid grid;
    fillExercise(grid, 4, button, random);
    // Every queued draw must be used, none may be asked for past the end, and the source must
    // reseed exactly once during the fill.
    QVERIFY(random.fractions.empty());
    QVERIFY(!random.exhausted);
    QCOMPARE(random.reseeds, 1);
    for (const SheetRow &filled : grid.cells[4])
        QCOMPARE(QStringList(filled.begin(), filled.end()), row);
}

void TestWorksheets::fillReplacesOnlyItsExercise()
{
    FakeClock clock;
    MersenneRandom random(clock);
    SheetGrid grid;
    for (int exercise = 0; exercise < kSheetExercises; ++exercise)
        fillExercise(grid, exercise, SheetOperation::Per, random);
    const SheetGrid before = grid;
    // Refilling exercise 1 with another operation must leave the other five exercises exactly as
    // they were.
    fillExercise(grid, 1, SheetOperation::Piu, random);
    for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
        if (exercise != 1)
            QCOMPARE(grid.cells[size_t(exercise)], before.cells[size_t(exercise)]);
    }
    // "x" then "+" leaves only additions.
    for (const SheetRow &row : grid.cells[1])
        QCOMPARE(row[1], u"+"_qs);
    // Exercise indexes outside the grid, on either side, must change nothing and take no draw from
    // the source.
    for (int outside : {-1, 6, 1000}) {
        ScriptedRandom untouched;
        const SheetGrid kept = grid;
        fillExercise(grid, outside, SheetOperation::Meno, untouched);
        QVERIFY(grid == kept);
        QCOMPARE(untouched.draws, 0);
    }
}

void TestWorksheets::emptyGridBytes()
{
    QByteArray expected;
    for (int r = 0; r < 10; ++r)
        expected += blankLine();
    // An empty grid writes ten blank lines, and reading those back gives an empty grid with no
    // stop.
    QCOMPARE(serializeSheet(SheetGrid{}), expected);
    const SheetLoad load = parseSheet(expected);
    QCOMPARE(load.stop, SheetLoadStop::None);
    QVERIFY(load.grid == SheetGrid{});
}

void TestWorksheets::handTypedRowAtItsColumn()
{
    SheetGrid grid;
    grid.cells[2][0] = {u"12"_qs, u"+"_qs, u"5"_qs, u"="_qs, u"17"_qs};
    // Exercise 2's zone starts at column 28 (2 × 14), and 28 + 7 + 35 blanks pad the line to the
    // usual 70.
    QByteArray expected = QByteArray(28, ' ') + "12+5=17" + QByteArray(35, ' ') + "\r\n";
    for (int r = 1; r < 10; ++r)
        expected += blankLine();
    QCOMPARE(serializeSheet(grid), expected);

    // A row longer than its zone pushes the next exercise one zone on.
    grid.cells[0][1] = {u"1234567890"_qs, u"+"_qs, u"1"_qs, u"="_qs, u"1"_qs};
    grid.cells[1][1] = {u"2"_qs, u"X"_qs, u"3"_qs, u"="_qs, u"..."_qs};
    const QByteArray second = linesOf(serializeSheet(grid)).at(1);
    // Exercise 0's row fills all 14 columns of its zone and leaves no blank before column 14, so
    // exercise 1 starts at column 28. The line grows to 14 + 14 + 7 + 49 = 84 bytes.
    QCOMPARE(second, "1234567890+1=1" + QByteArray(14, ' ') + "2X3=..." + QByteArray(49, ' '));
    // Reading back must still find both rows at their shifted columns.
    const SheetLoad load = parseSheet(serializeSheet(grid));
    QCOMPARE(load.stop, SheetLoadStop::None);
    QVERIFY(load.grid == grid);
}

void TestWorksheets::buttonGridsRoundTrip()
{
    FakeClock clock;
    MersenneRandom random(clock);
    // `random` keeps advancing across the 300 seeds, so both the mix of operations and the numbers
    // change from grid to grid.
    for (unsigned seed = 0; seed < 300; ++seed) {
        const SheetGrid grid = buttonGrid(random, seed);
        const QByteArray bytes = serializeSheet(grid);
        const QList<QByteArray> lines = linesOf(bytes);
        QCOMPARE(lines.size(), 10);
        for (const QByteArray &line : lines) {
            // Six rows at columns 1, 15, 29, 43, 57 and 71, the last one closing the line.
            for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
                // Index 14 × exercise is each zone's first column and must hold a character of the
                // row; the column just before it must be the separating blank.
                QVERIFY(line.at(14 * exercise) != ' ');
                if (exercise > 0)
                    QCOMPARE(line.at(14 * exercise - 1), ' ');
            }
            QVERIFY(!line.endsWith(' '));
        }
        const SheetLoad load = parseSheet(bytes);
        QCOMPARE(load.stop, SheetLoadStop::None);
        // A load with no stop reports stopLine 0.
        QCOMPARE(load.stopLine, 0);
        QCOMPARE(load.rowsRead, 10);
        QVERIFY(load.grid == grid);
        // Grids filled only by buttons never report a problem row.
        QVERIFY(worksheets::unreadableRows(grid).isEmpty());
    }
}

void TestWorksheets::badInputs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rowsRead");
    QTest::addColumn<SheetLoadStop>("stop");
    QTest::addColumn<int>("stopLine");
    QTest::addColumn<int>("sameRows"); // leading rows read as the saved sheet holds them

    // Every case is built from this saved grid, so badInputs can compare the leading rows against
    // fixedGrid().
    const QByteArray valid = serializeSheet(fixedGrid());
    QList<QByteArray> lines = linesOf(valid);
    // Replaces one line, given by its zero-based index, and rejoins the lines with CR LF.
    auto replaced = [&](int index, const QByteArray &line) {
        QList<QByteArray> changed = lines;
        changed[index] = line;
        return joinedLines(changed, "\r\n");
    };
    const auto none = SheetLoadStop::None, bad = SheetLoadStop::BadLine,
               missing = SheetLoadStop::MissingLine, extra = SheetLoadStop::ExtraLines;

    QTest::newRow("empty file") << QByteArray() << 0 << missing << 1 << 0;
    QTest::newRow("two line ends") << QByteArray("\r\n\r\n") << 2 << missing << 3 << 0;
    QTest::newRow("five lines") << joinedLines(lines.mid(0, 5), "\r\n") << 5 << missing << 6 << 5;
    // A missing end after line ten, LF endings and lone CR endings all still read all ten rows.
    QTest::newRow("no end after the tenth line") << valid.chopped(2) << 10 << none << 0 << 10;
    QTest::newRow("LF line ends") << joinedLines(lines, "\n") << 10 << none << 0 << 10;
    QTest::newRow("CR line ends") << joinedLines(lines, "\r") << 10 << none << 0 << 10;
    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("UTF-8 byte order mark") << bom + valid << 10 << none << 0 << 10;
    QTest::newRow("three byte order marks") << bom.repeated(3) + valid << 10 << none << 0 << 10;
    QTest::newRow("byte order marks in line 2")
        << replaced(1, bom + bom + lines[1].first(7) + bom + lines[1].sliced(7) + bom) << 10 << none
        << 0 << 10;
    // The decoder drops one mark that opens a line: the other must not stay in the first box.
    QTest::newRow("two byte order marks opening line 2")
        << QByteArray("\n" + bom + bom + "+=") << 2 << missing << 3 << 0;
    QTest::newRow("only byte order marks after the tenth line") << valid + bom + " " + bom + "\r\n"
                                                                << 10 << none << 0 << 10;
    QTest::newRow("blank lines after the tenth") << valid + "\r\n    \r\n" << 10 << none << 0 << 10;
    QTest::newRow("an eleventh row") << valid + "1+1=...\r\n" << 10 << extra << 11 << 10;
    QTest::newRow("a thousand more lines")
        << valid + QByteArray("x\r\n").repeated(1000) << 10 << extra << 11 << 10;
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe\x80", 6) + valid << 0 << bad << 1
                            << 0;
    // A NUL, invalid UTF-8 or a tab stops the load at its own line and keeps the rows before it.
    QTest::newRow("NUL in line 3") << replaced(2, QByteArray("1+\0=...", 7)) << 2 << bad << 3 << 2;
    QTest::newRow("invalid UTF-8 in line 4") << replaced(3, "1+\xC3=...") << 3 << bad << 4 << 3;
    QTest::newRow("tab in line 5") << replaced(4, "1\t+2=...") << 4 << bad << 5 << 4;
    // A row needs a sign, then an equals after it.
    QTest::newRow("no sign in line 2") << replaced(1, "12 5=17") << 1 << bad << 2 << 1;
    QTest::newRow("no equals in line 7") << replaced(6, "12+5 17") << 6 << bad << 7 << 6;
    QTest::newRow("equals before the sign in line 10")
        << replaced(9, "12=5+17") << 9 << bad << 10 << 9;
    // Seventy blanks put "17" at column 70, where the sixth exercise's zone starts, and a result
    // with no sign or equals is rejected.
    QTest::newRow("bad sixth row") << replaced(0, QByteArray(70, ' ') + "17") << 0 << bad << 1 << 0;
    QTest::newRow("a megabyte of letters") << QByteArray(1 << 20, 'x') << 0 << bad << 1 << 0;
    QTest::newRow("a megabyte of blanks after a row")
        << replaced(0, "1+2=3" + QByteArray(1 << 20, ' ')) << 10 << none << 0 << 0;
    QTest::newRow("short rows") << replaced(0, "1+2=3") << 10 << none << 0 << 0;
}

void TestWorksheets::badInputs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rowsRead);
    QFETCH(SheetLoadStop, stop);
    QFETCH(int, stopLine);
    QFETCH(int, sameRows);
    const SheetLoad load = parseSheet(bytes);
    QCOMPARE(load.rowsRead, rowsRead);
    QCOMPARE(load.stop, stop);
    QCOMPARE(load.stopLine, stopLine);
    const SheetGrid saved = fixedGrid();
    // The leading rows that the case marks as unchanged must equal the saved grid, cell by cell.
    for (int row = 0; row < sameRows; ++row) {
        for (int exercise = 0; exercise < kSheetExercises; ++exercise)
            QCOMPARE(load.grid.cells[size_t(exercise)][size_t(row)],
                     saved.cells[size_t(exercise)][size_t(row)]);
    }
    // The row at the stop and every row after it must stay empty, so a stop leaves nothing past
    // the rows it counted.
    for (int row = rowsRead; row < kSheetRows; ++row) {
        for (const auto &exercise : load.grid.cells)
            QCOMPARE(exercise[size_t(row)], SheetRow{});
    }
    // What was read saves and reads back the same.
    const SheetLoad again = parseSheet(serializeSheet(load.grid));
    QCOMPARE(again.stop, SheetLoadStop::None);
    QVERIFY(again.grid == load.grid);
}

void TestWorksheets::loadKeepsRowsBeforeTheStop()
{
    const SheetGrid saved = fixedGrid();
    QList<QByteArray> lines = linesOf(serializeSheet(saved));
    lines[5] = "garbage";
    const SheetLoad load = parseSheet(joinedLines(lines, "\r\n"));
    QCOMPARE(load.rowsRead, 5);
    QCOMPARE(load.stop, SheetLoadStop::BadLine);
    QCOMPARE(load.stopLine, 6);

    SheetGrid shown;
    FakeClock clock;
    MersenneRandom random(clock);
    for (int exercise = 0; exercise < kSheetExercises; ++exercise)
        fillExercise(shown, exercise, SheetOperation::Diviso, random);
    const SheetGrid before = shown;
    // applyLoad copies only the first rowsRead rows of each exercise; from the stop on, `shown`
    // keeps what it held before.
    applyLoad(shown, load);
    for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
        for (int row = 0; row < kSheetRows; ++row) {
            const SheetGrid &expected = row < 5 ? saved : before;
            QCOMPARE(shown.cells[size_t(exercise)][size_t(row)],
                     expected.cells[size_t(exercise)][size_t(row)]);
        }
    }
}

void TestWorksheets::arbitraryBytesNeverBreakTheParser()
{
    // A fixed seed makes every run feed the parser the same inputs, so a failing input recurs.
    std::mt19937 rng(2026);
    const QByteArray valid = serializeSheet(fixedGrid());
    // sizeof alphabet - 1 leaves out the terminating NUL. The set mixes the format's own
    // characters with bytes used in the bad-input cases.
    const char alphabet[] = "0123456789+-xX:=. \r\n\t\xEF\xBB\xBF\x80\xC3";
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes;
        if (i % 2 == 0) {
            // A saved sheet with a few bytes changed, put in or taken out.
            bytes = valid;
            // Zero to five edits: insert a byte, overwrite one inside the array, or remove one to
            // twenty bytes.
            for (int edits = int(rng() % 6); edits > 0; --edits) {
                // `at` may equal the size, so an insert can append; that is why the overwrite
                // checks at < size.
                const qsizetype at = qsizetype(rng() % uint32_t(bytes.size() + 1));
                const char c = alphabet[rng() % (sizeof alphabet - 1)];
                switch (rng() % 3) {
                case 0:
                    bytes.insert(at, c);
                    break;
                case 1:
                    if (at < bytes.size())
                        bytes[at] = c;
                    break;
                default:
                    bytes.remove(at, 1 + qsizetype(rng() % 20));
                }
            }
        } else {
            // Odd iterations use up to 1499 bytes, each one half the time any byte value and
            // otherwise a character from the alphabet.
            bytes.resize(qsizetype(rng() % 1500));
            for (char &c : bytes)
                c = rng() % 2 ? char(rng()) : alphabet[rng() % (sizeof alphabet - 1)];
        }
        const SheetLoad load = parseSheet(bytes);
        QVERIFY(load.rowsRead >= 0 && load.rowsRead <= kSheetRows);
        // These are the stop rules the other tests rely on. A clean load or an ExtraLines stop
        // means all rows were read, and any other stop falls on the line right after the last row
        // read.
        switch (load.stop) {
        case SheetLoadStop::None:
            QCOMPARE(load.rowsRead, kSheetRows);
            QCOMPARE(load.stopLine, 0);
            break;
        case SheetLoadStop::ExtraLines:
            QCOMPARE(load.rowsRead, kSheetRows);
            QVERIFY(load.stopLine > kSheetRows);
            break;
        default:
            QCOMPARE(load.stopLine, load.rowsRead + 1);
        }
        // Whatever was read is saved and read again unchanged.
        const SheetLoad again = parseSheet(serializeSheet(load.grid));
        QCOMPARE(again.stop, SheetLoadStop::None);
        QVERIFY(again.grid == load.grid);
    }
}

void TestWorksheets::unreadableRows_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("problem"); // -1 none, else a RowProblem
    const int none = -1, tooLong = int(RowProblem::TooLong),
              unreadable = int(RowProblem::Unreadable);
    auto row = [](const char *name, QStringList typed, int problem) {
        QTest::newRow(name) << typed << problem;
    };
    // Each typed list is copied into exercise 2, row 4. An all-empty row and a row without its
    // first number pass. A row missing its sign or equals, or holding only a result or only an
    // equals, is unreadable.
    row("typed 12+5=17", {u"12"_qs, u"+"_qs, u"5"_qs, u"="_qs, u"17"_qs}, none);
    row("largest division", {u"400"_qs, u":"_qs, u"20"_qs, u"="_qs, u"..."_qs}, none);
    row("lower-case x", {u"3"_qs, u"x"_qs, u"4"_qs, u"="_qs, u"12"_qs}, none);
    row("empty row", {{}, {}, {}, {}, {}}, none);
    row("no first number", {{}, u"+"_qs, u"4"_qs, u"="_qs, {}}, none);
    row("only a result", {{}, {}, {}, {}, u"17"_qs}, unreadable);
    row("no sign", {u"12"_qs, {}, u"5"_qs, u"="_qs, u"17"_qs}, unreadable);
    row("no equals", {u"12"_qs, u"+"_qs, u"5"_qs, {}, u"17"_qs}, unreadable);
    row("equals alone", {{}, {}, {}, u"="_qs, {}}, unreadable);
    row("two signs in the sign box", {u"12"_qs, u"++"_qs, u"5"_qs, u"="_qs, u"17"_qs}, unreadable);
    row("letter for a sign", {u"12"_qs, u"p"_qs, u"5"_qs, u"="_qs, u"17"_qs}, unreadable);
    // A minus before a number, a blank, a tab, a byte order mark or a line break inside a box each
    // make the row unreadable.
    row("negative first number", {u"-3"_qs, u"+"_qs, u"5"_qs, u"="_qs, u"2"_qs}, unreadable);
    row("blank after the result", {u"3"_qs, u"+"_qs, u"4"_qs, u"="_qs, u"7 "_qs}, unreadable);
    row("a blank alone", {u" "_qs, {}, {}, {}, {}}, unreadable);
    row("tab for a sign", {u"3"_qs, u"\t"_qs, u"4"_qs, u"="_qs, u"7"_qs}, unreadable);
    row("byte order mark", {u"\uFEFF3"_qs, u"+"_qs, u"4"_qs, u"="_qs, u"7"_qs}, unreadable);
    row("line break in the result", {u"3"_qs, u"+"_qs, u"4"_qs, u"="_qs, u"7\n"_qs}, unreadable);
    // TooLong rows still read back as typed, as unreadableRows() below checks; only Unreadable
    // rows do not.
    row("four digits", {u"1234"_qs, u"+"_qs, u"5"_qs, u"="_qs, u"1239"_qs}, tooLong);
    row("a word for a result", {u"3"_qs, u"+"_qs, u"4"_qs, u"="_qs, u"sette"_qs}, tooLong);
    row("long row, inner blank inside the zone",
        {u"1234567890"_qs, u"+"_qs, u"1"_qs, u"="_qs, u"2 45"_qs}, tooLong);
    // In the long rows the first four boxes take 13 characters, so a result that opens with a
    // blank puts that blank on the zone's fourteenth column.
    row("long row, blank at the zone's edge",
        {u"1234567890"_qs, u"+"_qs, u"1"_qs, u"="_qs, u" 45"_qs}, unreadable);
}

void TestWorksheets::unreadableRows()
{
    QFETCH(QStringList, typed);
    QFETCH(int, problem);
    SheetGrid grid = fixedGrid();
    // Only this cell is overwritten; the rest stay as the buttons filled them, so any reported
    // problem must come from it.
    SheetRow &cell = grid.cells[2][4];
    std::copy(typed.begin(), typed.end(), cell.begin());

    const QList<UnreadableRow> problems = worksheets::unreadableRows(grid);
    if (problem < 0) {
        QVERIFY(problems.isEmpty());
    } else {
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].exercise, 2);
        QCOMPARE(problems[0].row, 4);
        QCOMPARE(int(problems[0].problem), problem);
    }

    // The check agrees with the loading: a row it lets through comes back as typed.
    const SheetLoad load = parseSheet(serializeSheet(grid));
    if (problem == int(RowProblem::Unreadable)) {
        // An unreadable row either stops the load at or before its own row (rowsRead below 5) or
        // reads back changed.
        QVERIFY(load.rowsRead < 5 || load.grid.cells[2][4] != cell);
    } else {
        QCOMPARE(load.stop, SheetLoadStop::None);
        QVERIFY(load.grid == grid);
    }
}
