#include "worksheets/SheetFile.h"

#include "interfaces/RandomSource.h"

#include <QStringView>

#include <algorithm>
#include <limits>
#include <optional>

namespace worksheets {

namespace {

constexpr int kOperandK = 20;
constexpr int kOperandBase = 1;

// The first zone start that leaves at least one blank after `end` characters.
qsizetype nextZoneStart(qsizetype end)
{
    return (end / kPrintZone + 1) * kPrintZone;
}

bool isOperationSign(QChar c)
{
    return c == u'+' || c == u'-' || c == u'X' || c == u'x' || c == u':';
}

bool isReadable(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && c != QChar::ReplacementCharacter;
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString joined(const SheetRow &row)
{
    QString text;
    for (const QString &box : row)
        text += box;
    return text;
}

// One exercise's row from its text: split at the first operation sign and the first "=" after
// it. An empty text is a row of empty boxes.
std::optional<SheetRow> splitRow(QStringView text)
{
    if (text.isEmpty())
        return SheetRow{};
    qsizetype sign = -1;
    for (qsizetype i = 0; i < text.size() && sign < 0; ++i) {
        if (text[i] == u'=')
            return std::nullopt; // "=" before any sign
        if (isOperationSign(text[i]))
            sign = i;
    }
    if (sign < 0)
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=', sign + 1);
    if (equals < 0)
        return std::nullopt;
    return SheetRow{text.first(sign).toString(), text.mid(sign, 1).toString(),
                    text.mid(sign + 1, equals - sign - 1).toString(), QStringLiteral("="),
                    text.mid(equals + 1).toString()};
}

// The six rows of one file line, or none when one of them cannot be read.
std::optional<std::array<SheetRow, kSheetExercises>> splitLine(QStringView line)
{
    // Byte order marks are dropped wherever they stand (files joined together, editors that add
    // one): they take no column, and the UTF-8 decoder drops one that opens a line anyway, so a
    // box that kept one would not read back the same once saved.
    if (line.contains(QChar::ByteOrderMark)) {
        QString withoutMarks = line.toString();
        withoutMarks.remove(QChar::ByteOrderMark);
        return splitLine(withoutMarks);
    }
    for (QChar c : line) {
        if (!isReadable(c))
            return std::nullopt;
    }
    std::array<SheetRow, kSheetExercises> rows;
    qsizetype start = 0;
    for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
        QStringView text;
        qsizetype next = line.size();
        if (start < line.size()) {
            if (exercise == kSheetExercises - 1) {
                text = line.mid(start);
            } else {
                // A row ends before a zone start whose previous column is blank: the serializer
                // leaves at least one blank there, and a row never ends with one.
                next = nextZoneStart(start);
                while (next - 1 < line.size() && line[next - 1] != u' ')
                    next += kPrintZone;
                text = line.mid(start, std::min(next, line.size()) - start);
            }
        }
        const auto row = splitRow(withoutTrailingBlanks(text));
        if (!row)
            return std::nullopt;
        rows[size_t(exercise)] = *row;
        start = next;
    }
    return rows;
}

// One file line from the six exercises' texts of a row.
QString lineOf(const std::array<QString, kSheetExercises> &texts)
{
    QString line;
    line.reserve(kSheetExercises * kPrintZone);
    for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
        if (exercise > 0)
            line.resize(nextZoneStart(line.size()), u' ');
        line += texts[size_t(exercise)];
    }
    return line;
}

QString lineOfRow(const SheetGrid &grid, int row)
{
    std::array<QString, kSheetExercises> texts;
    for (int exercise = 0; exercise < kSheetExercises; ++exercise)
        texts[size_t(exercise)] = joined(grid.cells[size_t(exercise)][size_t(row)]);
    return lineOf(texts);
}

// The lines of `bytes`, split at CR LF, LF or CR; no empty line after the last line end.
QList<QByteArrayView> linesOf(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.append(bytes.sliced(start, i - start));
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

// U+FEFF in UTF-8.
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Blanks only, or nothing; byte order marks count as nothing, as within the rows.
bool isBlank(QByteArrayView line)
{
    while (!line.isEmpty()) {
        if (line.front() == ' ')
            line = line.sliced(1);
        else if (line.startsWith(kByteOrderMark))
            line = line.sliced(kByteOrderMark.size());
        else
            return false;
    }
    return true;
}

} // namespace

void fillExercise(SheetGrid &grid, int exercise, SheetOperation operation, RandomSource &random)
{
    if (exercise < 0 || exercise >= kSheetExercises)
        return;
    random.reseed();
    for (SheetRow &row : grid.cells[size_t(exercise)]) {
        const int a = draw(random, kOperandK, kOperandBase);
        const int b = draw(random, kOperandK, kOperandBase);
        switch (operation) {
        case SheetOperation::Piu:
            row = {QString::number(a), QStringLiteral("+"), QString::number(b)};
            break;
        case SheetOperation::Meno:
            row = {QString::number(a + b), QStringLiteral("-"), QString::number(b)};
            break;
        case SheetOperation::Per:
            row = {QString::number(a), QStringLiteral("X"), QString::number(b)};
            break;
        case SheetOperation::Diviso:
            row = {QString::number(a * b), QStringLiteral(":"), QString::number(b)};
            break;
        }
        row[3] = QStringLiteral("=");
        row[4] = QStringLiteral("...");
    }
}

QByteArray serializeSheet(const SheetGrid &grid)
{
    QByteArray bytes;
    for (int row = 0; row < kSheetRows; ++row)
        bytes += lineOfRow(grid, row).toUtf8() + "\r\n";
    return bytes;
}

SheetLoad parseSheet(const QByteArray &bytes)
{
    QByteArrayView content(bytes);
    if (content.startsWith(kByteOrderMark))
        content = content.sliced(kByteOrderMark.size());
    const QList<QByteArrayView> lines = linesOf(content);

    SheetLoad load;
    for (int row = 0; row < kSheetRows; ++row) {
        if (row >= lines.size()) {
            load.stop = SheetLoadStop::MissingLine;
            load.stopLine = row + 1;
            return load;
        }
        const auto rows = splitLine(QString::fromUtf8(lines[row]));
        if (!rows) {
            load.stop = SheetLoadStop::BadLine;
            load.stopLine = row + 1;
            return load;
        }
        for (int exercise = 0; exercise < kSheetExercises; ++exercise)
            load.grid.cells[size_t(exercise)][size_t(row)] = (*rows)[size_t(exercise)];
        load.rowsRead = row + 1;
    }
    for (qsizetype extra = kSheetRows; extra < lines.size(); ++extra) {
        if (!isBlank(lines[extra])) {
            load.stop = SheetLoadStop::ExtraLines;
            load.stopLine = int(std::min<qsizetype>(extra + 1, std::numeric_limits<int>::max()));
            break;
        }
    }
    return load;
}

void stopAtOverlongRows(SheetLoad &load)
{
    for (int row = 0; row < load.rowsRead; ++row) {
        bool fits = true;
        for (const auto &exercise : load.grid.cells) {
            for (int field = 0; field < kSheetFields; ++field)
                fits = fits
                    && exercise[size_t(row)][size_t(field)].size() <= kFieldLimits[size_t(field)];
        }
        if (fits)
            continue;
        for (auto &exercise : load.grid.cells)
            std::fill(exercise.begin() + row, exercise.end(), SheetRow{});
        load.rowsRead = row;
        load.stop = SheetLoadStop::BadLine;
        load.stopLine = row + 1;
        return;
    }
}

void applyLoad(SheetGrid &grid, const SheetLoad &load)
{
    for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
        for (int row = 0; row < load.rowsRead && row < kSheetRows; ++row)
            grid.cells[size_t(exercise)][size_t(row)]
                = load.grid.cells[size_t(exercise)][size_t(row)];
    }
}

QList<UnreadableRow> unreadableRows(const SheetGrid &grid)
{
    QList<UnreadableRow> problems;
    for (int row = 0; row < kSheetRows; ++row) {
        // Each row is read back in its own line, so that one bad row does not hide the others.
        for (int exercise = 0; exercise < kSheetExercises; ++exercise) {
            const SheetRow &typed = grid.cells[size_t(exercise)][size_t(row)];
            std::array<QString, kSheetExercises> alone;
            alone[size_t(exercise)] = joined(typed);
            const auto readBack = splitLine(lineOf(alone));
            if (!readBack || (*readBack)[size_t(exercise)] != typed) {
                problems.append({exercise, row, RowProblem::Unreadable});
                continue;
            }
            for (int field = 0; field < kSheetFields; ++field) {
                if (typed[size_t(field)].size() > kFieldLimits[size_t(field)]) {
                    problems.append({exercise, row, RowProblem::TooLong});
                    break;
                }
            }
        }
    }
    return problems;
}

} // namespace worksheets
