#pragma once

#include <QString>
#include <QStringView>

// The pieces a worksheet line is made of. Every number 0..99 and the placeholder of a missing
// number fill two characters, so the lines of a sheet stay in columns in a fixed-pitch font.

namespace worksheets {

// The number field N(x): one blank below 10 (0 and negatives included), then the digits,
// with the minus in front of a negative number: " 7", "21", " 0", " -2".
QString numberField(int value);
void appendNumberField(QString &text, int value);

// Literals of the line formats, to the blank.
namespace literal {
inline const QString piu = QStringLiteral("  +  ");
inline const QString meno = QStringLiteral("  -  ");
inline const QString per = QStringLiteral("  x  ");
inline const QString uguale = QStringLiteral("  =  ");
inline const QString segnoMancante = QStringLiteral("  .  ");
inline const QString ugualeMancante = QStringLiteral("  =   .");
inline const QString mancantePiu = QStringLiteral(" .  +  ");
inline const QString mancanteMeno = QStringLiteral(" .  -  ");
inline const QString mancantePer = QStringLiteral(" .  x  ");
inline const QString mancanteUguale = QStringLiteral(" .  =  ");
inline const QString piuMancante = QStringLiteral("  +   .");
inline const QString menoMancante = QStringLiteral("  -   .");
inline const QString perMancante = QStringLiteral("  x .  ");
inline const QString piuMancanteUguale = QStringLiteral("  +   .  =  ");
inline const QString menoMancanteUguale = QStringLiteral("  -   .  =  ");
inline const QString perMancanteUguale = QStringLiteral("  x   .  =  ");
inline const QString divisoMancanteUguale = QStringLiteral("  :   .  =  ");
inline const QString ugualeMancantePiu = QStringLiteral("  =   .  +  ");
inline const QString ugualeMancanteMeno = QStringLiteral("  =   .  -  ");
inline const QString ugualeMancantePer = QStringLiteral("  =   .  x  ");
// Between the pupil's line and the answer on the teachers' sheet.
inline const QString separatore = QStringLiteral("       ");
inline const QString aperturaNumero = QStringLiteral("   (");
inline const QString aperturaSegno = QStringLiteral("    (");
inline const QString chiusura = QStringLiteral(")");
} // namespace literal

// The teachers' answer parts, seven characters for every number 0..99 and every sign:
// "    (3)", "   (21)", "    (<)".
QString numberAnswerPart(int value);
QString signAnswerPart(const QString &sign);
void appendNumberAnswerPart(QString &text, int value);

// A line put together from number fields and literals in a single allocation.
class LineText
{
public:
    LineText() { text_.reserve(32); }
    LineText &operator<<(int number)
    {
        appendNumberField(text_, number);
        return *this;
    }
    LineText &operator<<(const QString &piece)
    {
        text_ += piece;
        return *this;
    }
    const QString &text() const { return text_; }

private:
    QString text_;
};

} // namespace worksheets
