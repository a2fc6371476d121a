#include "screens/common/TextFit.h"

#include "screens/common/PushOptionButton.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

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

bool fits(const QFont &font, const QString &text, QSizeF box, int lines)
{
    const QFontMetricsF fm(font);
    const QSizeF size = wrappedSize(fm, text, box.width());
    // A word wider than the box is cut: it does not fit however many lines there are.
    return size.width() <= box.width() && size.height() <= box.height()
        && lineCount(fm, size) <= lines;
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

double measuredPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines)
{
    const double design = designFont.pointSizeF();
    if (text.isEmpty() || design <= kSmallestFittedPoints || fits(designFont, text, box, lines))
        return design;
    // Bisection over quarter points: the text fits at `low` (or nothing fits), not at `high`.
    QFont font = designFont;
    int low = int(kSmallestFittedPoints / kStep);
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

// Measuring text is the dearest part of laying a screen out, and a screen opened again (or the
// same caption in the same box) asks the same questions: their answers are kept. Resizing the
// window asks new ones without end, so the store is emptied when it has grown large.
constexpr qsizetype kRememberedAnswers = 4096;

struct Question
{
    char kind; // 'L' design lines, 'P' fitted size
    QFont font;
    double dpi;
    QSizeF box;
    int n;
    QString text;

    bool operator==(const Question &o) const
    {
        return kind == o.kind && dpi == o.dpi && box == o.box && n == o.n && text == o.text
            && font == o.font;
    }
};

size_t qHash(const Question &q, size_t seed = 0)
{
    return qHashMulti(seed, q.kind, q.font, q.dpi, q.box.width(), q.box.height(), q.n, q.text);
}

template<class Answer>
double remembered(char kind, const QFont &font, const QString &text, QSizeF box, int n,
                  Answer answer)
{
    static QHash<Question, double> answers;
    // Text is measured at the primary screen's resolution, which a test may change.
    const QScreen *screen = QGuiApplication::primaryScreen();
    Question question{kind, font, screen ? screen->logicalDotsPerInchY() : 0, box, n, text};
    if (const auto found = answers.constFind(question); found != answers.constEnd())
        return *found;
    if (answers.size() >= kRememberedAnswers)
        answers.clear();
    const double value = answer();
    answers.insert(std::move(question), value);
    return value;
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
        const QString text = button->text();
        // A command button's "&" marks its shortcut letter and is not drawn; "&&" is one "&".
        if (!qobject_cast<const QPushButton *>(w) || !text.contains(QLatin1Char('&')))
            return text;
        QString shown;
        shown.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                shown += text[i];
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                shown += text[++i];
        }
        return shown;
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
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap();
    // A command button draws its caption on one line (its own line breaks aside); an option
    // button wraps it.
    return !qobject_cast<const QPushButton *>(w);
}

int designLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps)
{
    return int(remembered('L', designFont, text, designBox, wraps, [&] {
        return double(measuredDesignLines(designFont, text, designBox, wraps));
    }));
}

double fittedPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines)
{
    return remembered('P', designFont, text, box, lines,
                      [&] { return measuredPointSize(designFont, text, box, lines); });
}
