/*
 * Formats the number fields and the teachers' answer parts; each plain function builds a fresh
 * string through its append form.
 */
#include "worksheets/WorksheetText.h"

namespace worksheets {

void appendNumberField(QString &text, int value)
{
    if (value >= 0 && value <= 99) {
        // The common case without a temporary string.
        text += value < 10 ? QChar(u' ') : QChar(u'0' + value / 10);
        text += QChar(u'0' + value % 10);
        return;
    }
    if (value < 10)
        text += u' ';
    text += QString::number(value);
}

QString numberField(int value)
{
    QString text;
    appendNumberField(text, value);
    return text;
}

void appendNumberAnswerPart(QString &text, int value)
{
    // The blank keeps the part at seven characters: 3 gives " " + "   (" + "3" + ")" = "    (3)",
    // as wide as "   (21)".
    if (value < 10)
        text += u' ';
    text += literal::aperturaNumero;
    text += QString::number(value);
    text += literal::chiusura;
}

QString numberAnswerPart(int value)
{
    QString text;
    appendNumberAnswerPart(text, value);
    return text;
}

QString signAnswerPart(const QString &sign)
{
    return literal::aperturaSegno + sign + literal::chiusura;
}

} // namespace worksheets
