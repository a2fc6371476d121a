// The line breaking of captions (TextMeasures::captionLines()), without its remembered answers.

#include "screens/common/TextMeasure.h"

#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace {

bool isSign(QStringView word)
{
    return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

QStringList measuredCaptionLines(const QFont &font, const QString &text, double width, int lines)
{
    // Words with their places in the text, so that a line keeps the blanks between its words.
    struct Word
    {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        if (i > start)
            words.push_back({start, i});
    }
    if (words.empty())
        return {};
    const auto view = [&](std::size_t i) {
        return QStringView(text).mid(words[i].start, words[i].end - words[i].start);
    };
    const auto isShort = [&](std::size_t i) { return view(i).size() <= 3 && !isSign(view(i)); };
    // Where a line may end: after word i, when neither it nor the next is a sign, the word
    // before the break does not lean on the next (a short word), and the last word is not left
    // alone when short.
    std::vector<std::size_t> breaks;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (isSign(view(i)) || isSign(view(i + 1)) || isShort(i))
            continue;
        if (i + 2 == words.size() && isShort(i + 1))
            continue;
        breaks.push_back(i);
    }
    const QFontMetricsF fm(font);
    const auto lineOf = [&](std::size_t first, std::size_t last) {
        return text.mid(words[first].start, words[last].end - words[first].start);
    };
    // Few words, few lines: every choice of breaks is tried, the fewest lines first, and of
    // those the one whose longest line is shortest.
    for (int count = 1; count <= lines && std::size_t(count) <= breaks.size() + 1; ++count) {
        std::vector<std::size_t> chosen(std::size_t(count - 1));
        for (std::size_t k = 0; k < chosen.size(); ++k)
            chosen[k] = k;
        QStringList best;
        double bestWidth = width + 1;
        while (true) {
            QStringList candidate;
            double widest = 0;
            std::size_t first = 0;
            for (std::size_t k = 0; k <= chosen.size(); ++k) {
                const std::size_t last = k < chosen.size() ? breaks[chosen[k]] : words.size() - 1;
                candidate << lineOf(first, last);
                widest = std::max(widest, fm.horizontalAdvance(candidate.last()));
                first = last + 1;
            }
            if (widest <= width && widest < bestWidth) {
                best = candidate;
                bestWidth = widest;
            }
            // The next choice of breaks, in order.
            std::size_t k = chosen.size();
            while (k > 0 && chosen[k - 1] == breaks.size() - chosen.size() + k - 1)
                --k;
            if (k == 0)
                break;
            ++chosen[k - 1];
            for (std::size_t j = k; j < chosen.size(); ++j)
                chosen[j] = chosen[j - 1] + 1;
        }
        if (!best.isEmpty())
            return best;
    }
    return {};
}
