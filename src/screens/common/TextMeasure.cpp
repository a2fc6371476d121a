// The measuring of captions against their boxes, and the answers it remembers.

#include "screens/common/TextMeasure.h"

#include "screens/common/TextFit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Sizes are looked for in quarter points.
constexpr double kStep = 0.25;

// The word-wrap flag given to every layout here, so text measured breaks at blanks as a wrapping
// caption does.
constexpr int kWrap = Qt::TextWordWrap;

QSizeF wrappedSize(const QFontMetricsF &fm, const QString &text, double width)
{
    // The height of 1e6 leaves the layout unbounded below, so the size is the text's whole wrapped
    // extent; its width can still exceed `width` when one word is longer than a line.
    return fm.boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).size();
}

int lineCount(const QFontMetricsF &fm, const QSizeF &size)
{
    // The height is divided by the line spacing and rounded, so a fraction of a pixel does not add
    // a line: 38.4 over a spacing of 19.2 gives 2. The answer is at least 1.
    return std::max(1, int(std::lround(size.height() / fm.lineSpacing())));
}

bool fitsWrapped(const QFont &font, const QString &text, QSizeF box, int lines)
{
    const QFontMetricsF fm(font);
    const QSizeF size = wrappedSize(fm, text, box.width());
    // A word wider than the box is cut: it does not fit however many lines there are.
    return size.width() <= box.width() && size.height() <= box.height()
        && lineCount(fm, size) <= lines;
}

// Whether `text` stands on one line in `box`, with its ink (not its line) inside the box where it
// is drawn with the vertical alignment `align`.
bool fitsInk(const QFont &font, const QString &text, QSizeF box, int align)
{
    // Ink fitting is for one line only, so an explicit break rules it out.
    if (text.contains(QLatin1Char('\n')))
        return false;
    const QFontMetricsF fm(font);
    // Laid out with the caption's vertical alignment, line.top() is where the drawn line starts;
    // it goes negative when a centred line is taller than the box.
    const QRectF line = fm.boundingRect(QRectF(QPointF(0, 0), box),
                                        kWrap | (align & Qt::AlignVertical_Mask), text);
    if (lineCount(fm, line.size()) > 1 || line.width() > box.width())
        return false;
    // tightBoundingRect is relative to the baseline, which lies ascent below the line's top, so
    // this shift puts the glyphs in box coordinates; the empty space above and below them may then
    // fall outside.
    const QRectF ink = fm.tightBoundingRect(text).translated(0, line.top() + fm.ascent());
    return ink.top() >= 0 && ink.bottom() <= box.height();
}

int measuredDesignLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps)
{
    // One line per explicit break plus one: "a\nb" gives 2.
    const int breaks = int(text.count(QLatin1Char('\n'))) + 1;
    if (!wraps)
        return breaks;
    const QFontMetricsF fm(designFont);
    const QSizeF size = wrappedSize(fm, text, designBox.width());
    // The wrapped count is taken only when the text fits the design box, with max keeping every
    // explicit break; a caption that overflows its design box falls back to its breaks.
    if (size.height() <= designBox.height() && size.width() <= designBox.width())
        return std::max(breaks, lineCount(fm, size));
    return breaks;
}

} // namespace

void TextMeasures::atCurrentResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 0;
    // With no screen the resolution is 0. When it changes, every remembered answer is dropped,
    // since all were measured at the old one.
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    sizes_.clear();
    lineHeights_.clear();
    designLines_.clear();
    breaks_.clear();
}

bool TextMeasures::fitsBroken(const QFont &font, const QString &text, QSizeF box, int lines)
{
    // Empty when no break into `lines` lines fits `width`.
    const QStringList broken = captionLines(font, text, box.width(), lines);
    if (broken.isEmpty())
        return false;
    const QSizeF size = QFontMetricsF(font)
                            .boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::AlignCenter | kWrap,
                                          broken.join(QLatin1Char('\n')))
                            .size();
    // A line that still wraps at this width adds height, so the height check also catches it.
    return size.width() <= box.width() && size.height() <= box.height();
}

double TextMeasures::measuredPointSize(const QFont &designFont, const QString &text, QSizeF box,
                                       int lines, double floor, Measure measure, int align)
{
    const auto fits = [&](const QFont &font) {
        switch (measure) {
        case Measure::Broken:
            return fitsBroken(font, text, box, lines);
        case Measure::Ink:
            return fitsInk(font, text, box, align);
        case Measure::Wrapped:
            break;
        }
        return fitsWrapped(font, text, box, lines);
    };
    const double design = designFont.pointSizeF();
    // Empty text, or text that fits at the design size, keeps the design size.
    if (text.isEmpty() || fits(designFont))
        return design;
    QFont font = designFont;
    // The floor rounded up to a quarter point: 4.1 gives 17 quarters, 4.25 points.
    int low = int(std::ceil(floor / kStep));
    font.setPointSizeF(low * kStep);
    // No search when the floor is not below the design size, or when even the floor does not fit:
    // 0.
    if (low * kStep >= design || !fits(font))
        return 0;
    // Bisection over quarter points: the text fits at `low`, not at `high`.
    int high = int(std::ceil(design / kStep));
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        font.setPointSizeF(mid * kStep);
        if (fits(font))
            low = mid;
        else
            high = mid;
    }
    // Design 12 with floor 8: low 32, high 48, so at most four sizes are tried.
    return low * kStep;
}

double TextMeasures::pointSize(const QFont &designFont, const QString &text, QSizeF box, int lines,
                               double floor, Measure measure, int align)
{
    atCurrentResolution();
    // Alignment matters only to Ink; zeroing it keeps two other questions that differ only there
    // from being measured twice.
    if (measure != Measure::Ink)
        align = 0;
    return sizes_.find({designFont, text, box, lines, floor, measure, align}, [&] {
        return measuredPointSize(designFont, text, box, lines, floor, measure, align);
    });
}

double TextMeasures::fittedPointSize(const QFont &designFont, const QString &text, QSizeF box,
                                     int lines)
{
    const double points
        = pointSize(designFont, text, box, lines, kSmallestFittedPoints, Measure::Wrapped);
    // A caption that fits at no size down to kSmallestFittedPoints is still drawn at it.
    return points > 0 ? points : kSmallestFittedPoints;
}

double TextMeasures::lineHeightAt(const QFont &font, double points)
{
    // Asked for every caption at every fitting: a font made and measured each time is dear.
    atCurrentResolution();
    return lineHeights_.find({font, points}, [&] {
        QFont sized = font;
        sized.setPointSizeF(points);
        // The font's height (ascent plus descent), not its line spacing.
        return QFontMetricsF(sized).height();
    });
}

int TextMeasures::designLines(const QFont &designFont, const QString &text, QSizeF designBox,
                              bool wraps)
{
    atCurrentResolution();
    return designLines_.find({designFont, text, designBox, wraps}, [&] {
        return measuredDesignLines(designFont, text, designBox, wraps);
    });
}

QStringList TextMeasures::captionLines(const QFont &font, const QString &text, double width,
                                       int lines)
{
    // An option button's lines are chosen again at every fitting of its group.
    atCurrentResolution();
    return breaks_.find({font, text, width, lines},
                        [&] { return measuredCaptionLines(font, text, width, lines); });
}
