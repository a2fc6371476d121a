#include "worksheets/WorksheetText.h"

namespace worksheets {

QString numberField(int value)
{
    return value < 10 ? u' ' + QString::number(value) : QString::number(value);
}

QString numberAnswerPart(int value)
{
    return (value < 10 ? QStringLiteral(" ") : QString()) + literal::aperturaNumero
        + QString::number(value) + literal::chiusura;
}

QString signAnswerPart(const QString &sign)
{
    return literal::aperturaSegno + sign + literal::chiusura;
}

} // namespace worksheets
