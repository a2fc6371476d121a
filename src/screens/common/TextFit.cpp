#include "screens/common/TextFit.h"

#include "screens/common/PushOptionButton.h"
#include "screens/common/TextMeasure.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

// Between a widened caption and its neighbour.
constexpr int kGap = 2;

// A narrower face for command captions that would otherwise be drawn below a readable size.
constexpr const char *kNarrowFamily = "Arial Narrow";

bool isLabel(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w);
}

int verticalAlignment(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label ? int(label->alignment() & Qt::AlignVertical_Mask) : int(Qt::AlignVCenter);
}

// Whether `w` paints over what lies under it.
bool paintsOver(const QWidget *w)
{
    return w->autoFillBackground() || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QLineEdit *>(w);
}

// The largest part of `room` that `cover` leaves free, on one of its four sides.
QRect uncovered(const QRect &room, const QRect &cover)
{
    const QRect parts[] = {
        QRect(QPoint(room.left(), room.top()), QPoint(cover.left() - 1, room.bottom())),
        QRect(QPoint(cover.right() + 1, room.top()), QPoint(room.right(), room.bottom())),
        QRect(QPoint(room.left(), room.top()), QPoint(room.right(), cover.top() - 1)),
        QRect(QPoint(room.left(), cover.bottom() + 1), QPoint(room.right(), room.bottom())),
    };
    QRect best(room.topLeft(), QSize(0, 0));
    for (const QRect &part : parts) {
        if (part.isValid()
            && qint64(part.width()) * part.height() > qint64(best.width()) * best.height())
            best = part;
    }
    return best;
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
        // Where the label lays its text out: inside its frame and margin, and its indent on the
        // side it is aligned to (a framed label indents by half an "x" unless told otherwise).
        const int m = label->margin();
        QRect box = label->contentsRect().adjusted(m, m, -m, -m);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
        if (indent > 0) {
            const Qt::Alignment align
                = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                box.setLeft(box.left() + indent);
            if (align & Qt::AlignRight)
                box.setRight(box.right() - indent);
            if (align & Qt::AlignTop)
                box.setTop(box.top() + indent);
            if (align & Qt::AlignBottom)
                box.setBottom(box.bottom() - indent);
        }
        return box;
    }
    if (qobject_cast<const PushOptionButton *>(w))
        return w->rect().marginsRemoved(PushOptionButton::kTextInset);
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        // The style draws the caption centred in the button's contents, inside its bevel.
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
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

CaptionFitter::CaptionFitter()
    : ownMeasures_(std::make_unique<TextMeasures>())
    , measures_(*ownMeasures_)
{ }

CaptionFitter::CaptionFitter(TextMeasures &measures)
    : measures_(measures)
{ }

CaptionFitter::~CaptionFitter() = default;

// Whether a caption is fitted by its ink: a label of one line in a room lower than a line of its
// font at a readable size. Anywhere else its whole line must fit, so that nothing is cut.
bool CaptionFitter::fitsByInk(const QWidget *w, const QFont &designFont, const QString &text,
                              int designLines, QSize room)
{
    return isLabel(w) && designLines == 1 && !text.contains(QLatin1Char('\n'))
        && room.height() < measures_.lineHeightAt(designFont, kReadablePoints);
}

void CaptionFitter::add(QWidget *w, const QByteArray &group)
{
    if (indexOf_.contains(w))
        return;
    // A widget added again keeps the design font it was first added with, not a fitted one.
    const auto known = designFonts_.constFind(w);
    Caption c;
    c.widget = w;
    c.designFont = known != designFonts_.constEnd() ? *known : w->font();
    designFonts_.insert(w, c.designFont);
    // Controls stand at their design size until the first layout.
    c.designBox = textBox(w).size();
    c.placed = w->geometry();
    c.opaque = isLabel(w) && w->autoFillBackground();
    if (!group.isEmpty()) {
        auto number = groupNumbers_.constFind(group);
        if (number == groupNumbers_.constEnd())
            number = groupNumbers_.insert(group, int(groupNumbers_.size()));
        c.group = *number;
    }
    indexOf_.insert(w, captions_.size());
    captions_.push_back(std::move(c));
}

void CaptionFitter::addPassingCover(const QWidget *w)
{
    passingCovers_.insert(w);
}

void CaptionFitter::clear()
{
    captions_.clear();
    indexOf_.clear();
}

std::vector<std::size_t> CaptionFitter::groupOf(std::size_t index) const
{
    const Caption &c = captions_[index];
    if (c.group < 0)
        return {index};
    // The members of its group on its parent, of its kind and design font.
    const QWidget *w = c.widget;
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const QWidget *other = captions_[i].widget;
        if (captions_[i].group == c.group && other && other->parentWidget() == w->parentWidget()
            && other->metaObject() == w->metaObject() && captions_[i].designFont == c.designFont)
            group.push_back(i);
    }
    return group;
}

void CaptionFitter::refresh(Caption &c)
{
    QWidget *w = c.widget;
    // A geometry the fitting did not give was given by the layout or the screen.
    if (c.widened.isNull() || w->geometry() != c.widened) {
        c.placed = w->geometry();
        c.widened = QRect();
    }
    if (!c.opaque)
        return;
    // An empty label over another caption does not hide it.
    bool overText = false;
    if (static_cast<QLabel *>(w)->text().isEmpty()) {
        // A screen of many such labels (a sheet's lines) asks this at every paint of each, over
        // all their siblings: the cheap question (where) is asked before the dear ones (what).
        for (const QObject *o : w->parentWidget()->children()) {
            if (!o->isWidgetType() || o == w)
                continue;
            const auto *s = static_cast<const QWidget *>(o);
            if (s->geometry().intersects(c.placed) && hasFittedText(s) && !shownText(s).isEmpty()) {
                overText = true;
                break;
            }
        }
    }
    if (w->autoFillBackground() == overText) {
        w->setAutoFillBackground(!overText);
        w->update();
    }
}

QRect CaptionFitter::roomOf(const Caption &c) const
{
    const QWidget *w = c.widget;
    // The text box at the place the screen gave the control, in the parent's coordinates.
    const QRect box = textBox(w);
    const QMargins insets(box.left(), box.top(), w->width() - box.right() - 1,
                          w->height() - box.bottom() - 1);
    const QRect whole = c.placed.marginsRemoved(insets);
    QRect room = whole;
    // Siblings stacked above that cover part of it (one that covers all of it hides the control
    // on purpose: a page of choices behind another).
    const QObjectList &siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
        if (!siblings[i]->isWidgetType())
            continue;
        const auto *s = static_cast<const QWidget *>(siblings[i]);
        if (s->isHidden())
            continue;
        // Where first, then what: most siblings lie elsewhere. Rows and columns laid out in
        // proportion may share a pixel of rounding.
        const QRect overlap = s->geometry() & room;
        if (overlap.width() <= 1 || overlap.height() <= 1 || s->geometry().contains(c.placed)
            || !paintsOver(s) || passingCovers_.contains(s))
            continue;
        room = uncovered(room, s->geometry());
    }
    // Covered all over by several together, it is not seen, and may not be drawn again before
    // they move: it is ready for its whole box.
    return room.isEmpty() ? whole : room;
}

CaptionFitter::Fit CaptionFitter::fitOne(const Caption &c, const QRect &room,
                                         const QFont &designFont)
{
    const QWidget *w = c.widget;
    const QString text = shownText(w);
    const double design = designFont.pointSizeF();
    Fit fit{design, c.placed, text};
    if (text.isEmpty() || room.isEmpty())
        return fit;
    const bool option = qobject_cast<const PushOptionButton *>(w);
    // A caption of its own lines keeps them.
    const bool broken = option && !text.contains(QLatin1Char('\n'));
    const int twoLines
        = broken || (isLabel(w) && wrapsWords(w)) ? std::max(c.designLines, 2) : c.designLines;
    const bool byInk = fitsByInk(w, designFont, text, c.designLines, room.size());
    const Measure oneLine = byInk ? Measure::Ink : Measure::Wrapped;
    const Measure measure = broken ? Measure::Broken : oneLine;
    const int align = verticalAlignment(w);

    // Its design lines, down to a readable size, in its own room.
    fit.points = measures_.pointSize(designFont, text, room.size(), c.designLines, kReadablePoints,
                                     measure, align);
    const bool widens = isLabel(w) || qobject_cast<const QPushButton *>(w);
    if (fit.points >= design || (fit.points > 0 && !widens))
        return fit;
    const double own = fit.points;

    // A label or a command uses the free space beside it on its row before it shrinks.
    if (widens) {
        const QWidget *parent = w->parentWidget();
        int leftEdge = kGap;
        int rightEdge = parent->width() - 1 - kGap;
        for (const QObject *o : parent->children()) {
            const auto *s = qobject_cast<const QWidget *>(o);
            if (!s || s == w || s->isHidden() || s->geometry().bottom() < c.placed.top()
                || s->geometry().top() > c.placed.bottom())
                continue;
            if (qobject_cast<const QLabel *>(s) && shownText(s).isEmpty()
                && !s->autoFillBackground())
                continue;
            if (s->geometry().left() > c.placed.right())
                rightEdge = std::min(rightEdge, s->geometry().left() - 1 - kGap);
            else if (s->geometry().right() < c.placed.left())
                leftEdge = std::max(leftEdge, s->geometry().right() + 1 + kGap);
        }
        const int freeLeft = std::max(0, c.placed.left() - leftEdge);
        const int freeRight = std::max(0, rightEdge - c.placed.right());
        const auto *label = qobject_cast<const QLabel *>(w);
        const Qt::Alignment across = label ? label->alignment() : Qt::AlignHCenter;
        const QFontMetricsF fm(designFont);
        const int wanted = int(std::ceil(fm.horizontalAdvance(text))) - room.width() + 1;
        int addLeft = 0;
        int addRight = 0;
        if (across & Qt::AlignHCenter) {
            addLeft = addRight = std::clamp((wanted + 1) / 2, 0, std::min(freeLeft, freeRight));
        } else if (across & Qt::AlignRight) {
            addLeft = std::clamp(wanted, 0, freeLeft);
        } else {
            addRight = std::clamp(wanted, 0, freeRight);
        }
        if (addLeft + addRight > 0) {
            const QRect wider = room.adjusted(-addLeft, 0, addRight, 0);
            const double points = measures_.pointSize(designFont, text, wider.size(), c.designLines,
                                                      kReadablePoints, oneLine, align);
            if (points > own || (own == 0 && points == 0)) {
                // All the free space it wanted or could get, even where that is not enough.
                fit.geometry = c.placed.adjusted(-addLeft, 0, addRight, 0);
                fit.points = points;
            }
        }
        if (fit.points > 0)
            return fit;
    }

    // A caption that may take two lines takes them before it goes below a readable size.
    const QSize roomNow = room.adjusted(fit.geometry.left() - c.placed.left(), 0,
                                        fit.geometry.right() - c.placed.right(), 0)
                              .size();
    const Measure lines = broken ? Measure::Broken : Measure::Wrapped;
    if (twoLines > c.designLines) {
        fit.points
            = measures_.pointSize(designFont, text, roomNow, twoLines, kReadablePoints, lines);
        if (fit.points > 0)
            return fit;
    }
    // Never cut: smaller still.
    fit.points
        = measures_.pointSize(designFont, text, roomNow, twoLines, kSmallestFittedPoints, lines);
    if (byInk) {
        fit.points = std::max(fit.points,
                              measures_.pointSize(designFont, text, roomNow, 1,
                                                  kSmallestFittedPoints, Measure::Ink, align));
    }
    if (fit.points <= 0)
        fit.points = kSmallestFittedPoints;
    return fit;
}

void CaptionFitter::apply(Caption &c, const Fit &fit, const QFont &designFont, double points)
{
    QWidget *w = c.widget;
    if (fit.geometry != w->geometry()) {
        w->setGeometry(fit.geometry);
        c.widened = fit.geometry == c.placed ? QRect() : fit.geometry;
    }
    QFont font = designFont;
    font.setPointSizeF(points);
    if (w->font() != font)
        w->setFont(font);
    if (auto *option = qobject_cast<PushOptionButton *>(w)) {
        const QString text = option->text();
        QStringList lines;
        if (!text.isEmpty() && !text.contains(QLatin1Char('\n'))) {
            lines = measures_.captionLines(font, text, textBox(w).width(),
                                           std::max(c.designLines, 2));
        }
        option->setDrawnCaption(lines.isEmpty() ? text : lines.join(QLatin1Char('\n')));
    }
}

void CaptionFitter::fitGroup(std::size_t index)
{
    const std::vector<std::size_t> group = groupOf(index);
    std::vector<bool> shown(group.size());
    for (std::size_t k = 0; k < group.size(); ++k) {
        Caption &c = captions_[group[k]];
        refresh(c);
        const QString text = shownText(c.widget);
        if (!c.fitted || text != c.fittedText)
            c.designLines
                = measures_.designLines(c.designFont, text, c.designBox, wrapsWords(c.widget));
        c.fitted = true;
        c.fittedText = text;
        c.fittedRoom = roomOf(c);
        shown[k] = c.widget->isVisibleTo(c.widget->window());
    }
    // Each member fitted in its design font with `family` (its own where empty); the size of the
    // group is the shown members' (one behind another is not shown).
    const auto fitIn = [&](const QString &family, std::vector<Fit> &fits,
                           std::vector<QFont> &fonts) {
        double points = 0;
        for (std::size_t k = 0; k < group.size(); ++k) {
            const Caption &c = captions_[group[k]];
            QFont font = c.designFont;
            if (!family.isEmpty())
                font.setFamily(family);
            fonts.push_back(font);
            fits.push_back(fitOne(c, c.fittedRoom, font));
            if (!c.fittedText.isEmpty() && shown[k] && (points == 0 || fits.back().points < points))
                points = fits.back().points;
        }
        return points;
    };
    std::vector<Fit> fits;
    std::vector<QFont> fonts;
    double points = fitIn({}, fits, fonts);
    // Commands that would be drawn below a readable size are drawn in a narrower face where that
    // makes them larger: all of the group, so that it keeps one look.
    const QWidget *w = captions_[index].widget;
    if (points > 0 && points < kReadablePoints && qobject_cast<const QPushButton *>(w)) {
        std::vector<Fit> narrowFits;
        std::vector<QFont> narrowFonts;
        const double narrowPoints
            = fitIn(QString::fromLatin1(kNarrowFamily), narrowFits, narrowFonts);
        if (narrowPoints > points) {
            fits = std::move(narrowFits);
            fonts = std::move(narrowFonts);
            points = narrowPoints;
        }
    }
    for (std::size_t k = 0; k < group.size(); ++k) {
        Caption &c = captions_[group[k]];
        // A hidden member takes the group's size too, and the group is fitted again when it is
        // first drawn.
        if (!shown[k])
            c.fittedRoom = QRect();
        // One size for the group: the largest that fits all of them.
        const double own = group.size() > 1 && points > 0 ? points : fits[k].points;
        apply(c, fits[k], fonts[k], own);
        c.points = own;
    }
}

void CaptionFitter::fitAll()
{
    std::vector<bool> done(captions_.size(), false);
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        Caption &c = captions_[i];
        if (done[i] || !c.widget)
            continue;
        // Hidden captions are fitted when they are first drawn.
        if (!c.widget->isVisibleTo(c.widget->window()))
            continue;
        const std::vector<std::size_t> group = groupOf(i);
        for (std::size_t k : group)
            done[k] = true;
        fitGroup(i);
    }
}

bool CaptionFitter::fitBeforePaint(const QObject *w)
{
    const auto found = indexOf_.constFind(w);
    if (found == indexOf_.constEnd())
        return false;
    Caption &c = captions_[*found];
    if (!c.widget)
        return true;
    // A control the fitting had widened and that was put back in its place since (by a layout
    // while it was hidden) is fitted again, even where its text and room are the same.
    const bool putBack = !c.widened.isNull() && c.widget->geometry() != c.widened;
    refresh(c);
    const QString text = shownText(c.widget);
    // What a layout, a move or a page change did to a control in between is caught here: its
    // caption is fitted again unless it is drawn whole as it stands.
    // The cheap questions first: most paints change nothing.
    const auto stillFits = [&] {
        if (qobject_cast<const PushOptionButton *>(c.widget))
            return true;
        const QSize box = textBox(c.widget).size();
        const QFont &font = c.widget->font();
        const bool byInk = fitsByInk(c.widget, c.designFont, text, c.designLines, box);
        return measures_.pointSize(font, text, box, c.designLines, kSmallestFittedPoints,
                                   byInk ? Measure::Ink : Measure::Wrapped,
                                   verticalAlignment(c.widget))
            >= font.pointSizeF();
    };
    // An empty caption that was fitted empty has nothing to draw, and sets no size for its group:
    // its room is not looked for among its siblings (a sheet's empty lines are many). It is fitted
    // again once its text comes.
    const bool unchanged = c.fitted && text == c.fittedText;
    if (!putBack && unchanged && (text.isEmpty() || (stillFits() && roomOf(c) == c.fittedRoom)))
        return true;
    fitGroup(*found);
    return true;
}
