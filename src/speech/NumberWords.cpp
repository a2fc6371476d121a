/*
 * Turns integers into Italian words in three layers, belowHundred, belowThousand and
 * positiveWords, each applying its own elisions. numberWords adds zero, the minus and the
 * magnitude limit. captionNumber decides whether a caption is a plain integer, spokenNumber joins
 * the two, and signWords names the arithmetic and comparison signs.
 */
#include "speech/NumberWords.h"

#include <QStringList>

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace speech {

namespace {

const std::array<QString, 20> &belowTwenty()
{
    static const std::array<QString, 20> words{
        u"zero"_s,     u"uno"_s,    u"due"_s,         u"tre"_s,      u"quattro"_s,
        u"cinque"_s,   u"sei"_s,    u"sette"_s,       u"otto"_s,     u"nove"_s,
        u"dieci"_s,    u"undici"_s, u"dodici"_s,      u"tredici"_s,  u"quattordici"_s,
        u"quindici"_s, u"sedici"_s, u"diciassette"_s, u"diciotto"_s, u"diciannove"_s};
    return words;
}

const std::array<QString, 10> &tens()
{
    // Indexed by the tens digit. The first two are never used, since belowHundred handles n < 20
    // first.
    static const std::array<QString, 10> words{
        QString(),      QString(),     u"venti"_s,    u"trenta"_s,  u"quaranta"_s,
        u"cinquanta"_s, u"sessanta"_s, u"settanta"_s, u"ottanta"_s, u"novanta"_s};
    return words;
}

// 1..99.
QString belowHundred(int n)
{
    if (n < 20)
        return belowTwenty()[size_t(n)];
    QString word = tens()[size_t(n / 10)];
    const int unit = n % 10;
    if (unit == 0)
        return word;
    // The tens lose their vowel before the vowel of "uno" and "otto": ventuno, trentotto.
    if (unit == 1 || unit == 8)
        word.chop(1);
    return word + belowTwenty()[size_t(unit)];
}

// 1..999.
QString belowThousand(int n)
{
    const int hundreds = n / 100;
    const int rest = n % 100;
    QString word;
    if (hundreds == 1)
        word = u"cento"_s;
    else if (hundreds > 1)
        word = belowTwenty()[size_t(hundreds)] + u"cento"_s;
    if (rest == 0)
        return word;
    const QString restWord = belowHundred(rest);
    // "cento" loses its vowel before "otto" and "ottanta" (centotto, centottanta), not before
    // "uno" (centouno), as schoolbooks write them.
    if (!word.isEmpty() && restWord.startsWith(u"ott"))
        word.chop(1);
    return word + restWord;
}

// 1..kLargestWordNumber.
QString positiveWords(int n)
{
    const int thousands = n / 1000;
    const int rest = n % 1000;
    QString word;
    if (thousands == 1)
        word = u"mille"_s;
    else if (thousands > 1)
        word = belowThousand(thousands) + u"mila"_s;
    if (rest > 0)
        word += belowThousand(rest);
    // A "tre" that ends a longer number is stressed on its last vowel: ventitré, milletré.
    if (word.endsWith(u"tre") && word.size() > 3)
        word.replace(word.size() - 1, 1, u"é"_s);
    return word;
}

} // namespace

QString numberWords(int value)
{
    if (value == 0)
        return belowTwenty()[0];
    const long magnitude = std::labs(long(value));
    // Beyond the limit the digits are returned with their sign, for example -1000000 as
    // "-1000000".
    if (magnitude > kLargestWordNumber)
        return QString::number(value);
    const QString words = positiveWords(int(magnitude));
    return value < 0 ? u"meno "_s + words : words;
}

std::optional<int> captionNumber(const QString &caption)
{
    const QString text = caption.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A minus is allowed only first and only with digits after it. So "+5", "1 2", "3.0" and a
        // lone "-" give none.
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-' && text.size() > 1))
            return std::nullopt;
    }
    bool ok = false;
    // toInt fails when the value does not fit an int, so a very long run of digits also gives
    // none.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString spokenNumber(const QString &caption)
{
    const std::optional<int> value = captionNumber(caption);
    // A caption that is not a number, such as "?", is returned trimmed.
    return value ? numberWords(*value) : caption.trimmed();
}

QString signWords(const QString &sign)
{
    const QString s = sign.trimmed();
    if (s == u"+")
        return u"più"_s;
    if (s == u"-")
        return u"meno"_s;
    if (s == u"x")
        return u"per"_s;
    if (s == u":")
        return u"diviso"_s;
    if (s == u"=")
        return u"uguale"_s;
    if (s == u"<")
        return u"minore di"_s;
    if (s == u">")
        return u"maggiore di"_s;
    // Only the exact trimmed signs match; "X" or "*" give an empty string.
    return QString();
}

} // namespace speech
