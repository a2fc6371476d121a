#include "settings/SettingsLine.h"

namespace {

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
    while (pos < n && text[pos] >= '0' && text[pos] <= '9' && pos - digits < 8)
        ++pos;
    if (pos == digits)
        return std::nullopt;
    // The number must end at a blank, a comma or the end of the text.
    if (pos < n && !isBlank(text[pos]) && text[pos] != ',')
        return std::nullopt;
    bool ok = false;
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
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (pos < text.size() && text[pos] == ',')
        ++pos;
    values.gruppoObiettivi = readNumber(text, pos);
    return values;
}
