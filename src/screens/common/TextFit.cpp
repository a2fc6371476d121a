#include "screens/common/TextFit.h"

#include "screens/common/PushOptionButton.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// Below this a caption is unreadable anyway; it is not made smaller.
constexpr double kSmallestPoints = 4.0;
// Sizes are looked for in quarter points.
constexpr double kStep = 0.25;

constexpr int kWrap = Qt::TextWordWrap;

QSizeF wrappedSize(const QFontMetricsF &fm, const QString &text, double width)
{
    return fm.boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).size();
}

int lineCount(const QFontMetricsF &fm, const QSizeF &size)
{
    return std::max(1, int(std::lround(size.height() / fm.lineSpacing())));
}

bool fits(const QFont &font, const QString &text, QSizeF box, int lines)
{
    const QFontMetricsF fm(font);
    const QSizeF size = wrappedSize(fm, text, box.width());
    // A word wider than the box is cut: it does not fit however many lines there are.
    return size.width() <= box.width() && size.height() <= box.height()
        && lineCount(fm, size) <= lines;
}

} // namespace

bool hasFittedText(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
}

QString shownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        QString text = button->text();
        // A command button's "&" marks its shortcut letter and is not drawn.
        if (qobject_cast<const QPushButton *>(w))
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return text;
    }
    return {};
}

QRect textBox(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    if (qobject_cast<const PushOptionButton *>(w))
        return w->rect().marginsRemoved(PushOptionButton::kTextInset);
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect contents
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return contents.adjusted(margin / 2, 0, -margin / 2, 0);
    }
    return w->rect();
}

bool wrapsWords(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return !label || label->wordWrap();
}

int designLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps)
{
    const int breaks = int(text.count(QLatin1Char('\n'))) + 1;
    if (!wraps)
        return breaks;
    const QFontMetricsF fm(designFont);
    const QSizeF size = wrappedSize(fm, text, designBox.width());
    if (size.height() <= designBox.height() && size.width() <= designBox.width())
        return std::max(breaks, lineCount(fm, size));
    return breaks;
}

double fittedPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines)
{
    const double design = designFont.pointSizeF();
    if (text.isEmpty() || design <= kSmallestPoints || fits(designFont, text, box, lines))
        return design;
    // Bisection over quarter points: the text fits at `low` (or nothing fits), not at `high`.
    QFont font = designFont;
    int low = int(kSmallestPoints / kStep);
    int high = int(std::ceil(design / kStep));
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        font.setPointSizeF(mid * kStep);
        if (fits(font, text, box, lines))
            low = mid;
        else
            high = mid;
    }
    return low * kStep;
}
