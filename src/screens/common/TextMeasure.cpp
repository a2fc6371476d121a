// The measuring of captions against their boxes, and the answers it remembers.

#include "screens/common/TextMeasure.h"

#include "screens/common/TextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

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
    if (text.contains(QLatin1Char('\n')))
        return false;
    const QFontMetricsF fm(font);
    const QRectF line = fm.boundingRect(QRectF(QPointF(0, 0), box),
                                        kWrap | (align & Qt::AlignVertical_Mask), text);
    if (lineCount(fm, line.size()) > 1 || line.width() > box.width())
        return false;
    const QRectF ink = fm.tightBoundingRect(text).translated(0, line.top() + fm.ascent());
    return ink.top() >= 0 && ink.bottom() <= box.height();
}

bool fitsBroken(const QFont &font, const QString &text, QSizeF box, int lines)
{
    const QStringList broken = captionLines(font, text, box.width(), lines);
    if (broken.isEmpty())
        return false;
    const QSizeF size = QFontMetricsF(font)
                            .boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::AlignCenter | kWrap,
                                          broken.join(QLatin1Char('\n')))
                            .size();
    return size.width() <= box.width() && size.height() <= box.height();
}

int measuredDesignLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps)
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

// The largest size from `floor` up to the design font's at which the text fits; 0 when it does
// not fit even at `floor`.
double measuredPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines,
                         double floor, Measure measure, int align)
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
    if (text.isEmpty() || fits(designFont))
        return design;
    QFont font = designFont;
    int low = int(std::ceil(floor / kStep));
    font.setPointSizeF(low * kStep);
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
    return low * kStep;
}

// Measuring text is the dearest part of laying a screen out, and a screen opened again (or the
// same caption in the same box) asks the same questions: their answers are kept. Resizing the
// window asks new ones without end, so the store is emptied when it has grown large.
constexpr qsizetype kRememberedAnswers = 4096;

struct Question
{
    char kind; // 'L' design lines, 'H' a line's height, else the Measure of a size
    QFont font;
    double dpi;
    QSizeF box;
    int n;
    int align;
    QString text;

    bool operator==(const Question &o) const
    {
        return kind == o.kind && dpi == o.dpi && box == o.box && n == o.n && align == o.align
            && text == o.text && font == o.font;
    }
};

size_t qHash(const Question &q, size_t seed = 0)
{
    return qHashMulti(seed, q.kind, q.font, q.dpi, q.box.width(), q.box.height(), q.n, q.align,
                      q.text);
}

template<class Answer>
auto remembered(char kind, const QFont &font, const QString &text, QSizeF box, int n, int align,
                Answer answer)
{
    using Value = decltype(answer());
    static QHash<Question, Value> answers;
    // Text is measured at the primary screen's resolution, which a test may change.
    const QScreen *screen = QGuiApplication::primaryScreen();
    Question question{kind, font, screen ? screen->logicalDotsPerInchY() : 0, box, n, align, text};
    if (const auto found = answers.constFind(question); found != answers.constEnd())
        return *found;
    if (answers.size() >= kRememberedAnswers)
        answers.clear();
    Value value = answer();
    answers.insert(std::move(question), value);
    return value;
}

} // namespace

double pointSize(const QFont &designFont, const QString &text, QSizeF box, int lines, double floor,
                 Measure measure, int align)
{
    if (measure != Measure::Ink)
        align = 0;
    return remembered(
        char(measure), designFont, text, box, lines * 1000 + int(floor / kStep), align,
        [&] { return measuredPointSize(designFont, text, box, lines, floor, measure, align); });
}

// The height of a line of `font` drawn at `points`.
double lineHeightAt(const QFont &font, double points)
{
    // Asked for every caption at every fitting: a font made and measured each time is dear.
    return remembered('H', font, QString(), QSizeF(points, 0), 0, 0, [&] {
        QFont sized = font;
        sized.setPointSizeF(points);
        return QFontMetricsF(sized).height();
    });
}

int designLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps)
{
    return int(remembered('L', designFont, text, designBox, wraps, 0, [&] {
        return double(measuredDesignLines(designFont, text, designBox, wraps));
    }));
}

double fittedPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines)
{
    const double points
        = pointSize(designFont, text, box, lines, kSmallestFittedPoints, Measure::Wrapped);
    return points > 0 ? points : kSmallestFittedPoints;
}

QStringList captionLines(const QFont &font, const QString &text, double width, int lines)
{
    // An option button's lines are chosen again at every fitting of its group.
    return remembered('C', font, text, QSizeF(width, 0), lines, 0,
                      [&] { return measuredCaptionLines(font, text, width, lines); });
}
