/*
 * Formats and parses the settings file's single line of two integers, and chooses the line a
 * saving run writes. parseSettingsLine walks the text with readNumber, which moves a shared
 * position past each number. fileValues checks a parsed head. settingsLineToWrite then merges the
 * file's values with the run's field by field, comparing the run's values now with those it last
 * saved.
 */
#include "settings/SettingsLine.h"

namespace {

// For example, 3 gives " 3 " and -12 gives "-12 ", so formatSettingsLine(3, -12) is " 3 -12 \r\n".
QByteArray numberField(int value)
{
    QByteArray field = value < 0 ? QByteArray("-") : QByteArray(" ");
    field += QByteArray::number(value < 0 ? -value : value);
    field += ' ';
    return field;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads one integer starting at `pos`; leaves `pos` after it.
std::optional<int16_t> readNumber(const QByteArray &text, qsizetype &pos)
{
    const qsizetype n = text.size();
    while (pos < n && isBlank(text[pos]))
        ++pos;
    const qsizetype start = pos;
    if (pos < n && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    const qsizetype digits = pos;
    // At most eight digits are taken. With a longer run the ninth digit then fails the end check,
    // so "123456789" gives no number.
    while (pos < n && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 8)
        ++pos;
    if (pos == digits)
        return std::nullopt;
    // The number must end at a blank, a comma or the end of the text.
    if (pos < n && !isBlank(text[pos]) && text[pos] != ',')
        return std::nullopt;
    bool ok = false;
    // The text taken includes any sign, so "+5" reads as 5. A lone sign never reaches here, since
    // it leaves no digits. The range check rejects values such as 40000.
    const int value = text.mid(start, pos - start).toInt(&ok);
    if (!ok || value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return int16_t(value);
}

} // namespace

QByteArray formatSettingsLine(int16_t tipoOperazioni, int16_t gruppoObiettivi)
{
    return numberField(tipoOperazioni) + numberField(gruppoObiettivi) + "\r\n";
}

SettingsValues parseSettingsLine(const QByteArray &text)
{
    SettingsValues values;
    qsizetype pos = 0;
    values.tipoOperazioni = readNumber(text, pos);
    if (!values.tipoOperazioni)
        return values;
    // Only spaces and tabs may precede the comma; readNumber itself skips line breaks too. So "3 ,
    // 5" and "3\n5" both read, but "3,,5" loses the second number.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (pos < text.size() && text[pos] == ',')
        ++pos;
    values.gruppoObiettivi = readNumber(text, pos);
    return values;
}

namespace {

// Both values as the file holds them, when it can be read; an operation set outside 1..7 makes
// the file unreadable, as at start.
std::optional<Settings> fileValues(const std::optional<QByteArray> &head)
{
    if (!head)
        return std::nullopt;
    const SettingsValues values = parseSettingsLine(*head);
    if (!values.tipoOperazioni || *values.tipoOperazioni < 1 || *values.tipoOperazioni > 7)
        return std::nullopt;
    // A missing second number counts as 1.
    return Settings{*values.tipoOperazioni, values.gruppoObiettivi.value_or(1)};
}

} // namespace

std::optional<QByteArray> settingsLineToWrite(const std::optional<QByteArray> &head, Settings saved,
                                              Settings now)
{
    // Parsed again so the code can tell a second number actually in the file from the default 1
    // that fileValues supplies.
    const SettingsValues read = head ? parseSettingsLine(*head) : SettingsValues{};
    const std::optional<Settings> file = fileValues(head);
    Settings line = now;
    // For example, saved {2,1}, now {2,3} and file {5,1}: the operation set is unchanged and keeps
    // the file's 5, the group was changed and takes 3, and the line {5,3} is written.
    if (file && now.tipoOperazioni == saved.tipoOperazioni)
        line.tipoOperazioni = file->tipoOperazioni;
    if (file && read.gruppoObiettivi && now.gruppoObiettivi == saved.gruppoObiettivi)
        line.gruppoObiettivi = file->gruppoObiettivi;
    // When the file lacks its second number, a line is written even if the values match, so the
    // file gains it.
    if (file && read.gruppoObiettivi && line == *file)
        return std::nullopt;
    return formatSettingsLine(line.tipoOperazioni, line.gruppoObiettivi);
}
