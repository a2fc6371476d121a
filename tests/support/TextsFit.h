#pragma once

// Checks for any screen: every caption shown is drawn whole inside its control, readable, in one
// size with the other buttons of its group, not covered by a sibling, and wrapped only where its
// words can stand apart.

#include "screens/common/PushOptionButton.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <map>
#include <tuple>

namespace textsfit {

// A caption as its control draws it: the text, the rectangle it is drawn in (in the control's
// coordinates) and the drawing flags.
struct Drawn
{
    QString text;
    QRectF box;
    int flags = Qt::TextWordWrap;
};

inline Drawn drawnCaption(QWidget *w)
{
    Drawn d;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        d.text = label->text();
        // Inside the frame and the margin, less the indent on the side of the alignment: where
        // QLabel lays the text out.
        const int m = label->margin();
        QRect box = label->contentsRect().adjusted(m, m, -m, -m);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - m;
        const Qt::Alignment align = label->alignment();
        if (indent > 0) {
            box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                       align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        }
        d.box = QRectF(box);
        d.flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    } else if (auto *option = qobject_cast<PushOptionButton *>(w)) {
        d.text = option->drawnCaption();
        d.box = QRectF(w->rect().marginsRemoved(PushOptionButton::kTextInset));
        d.flags |= Qt::AlignCenter;
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        d.text = button->text();
        QStyleOptionButton style;
        style.initFrom(button);
        d.box = QRectF(
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button));
        d.flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (auto *other = qobject_cast<QAbstractButton *>(w)) {
        d.text = other->text();
        d.box = QRectF(other->rect());
    }
    return d;
}

// Whether `w` paints over what lies under it.
inline bool paintsOver(const QWidget *w)
{
    return w->autoFillBackground() || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QLineEdit *>(w);
}

// The visible siblings stacked above `w` that paint over part of `area` (in the parent's
// coordinates).
inline QList<QWidget *> siblingsOver(QWidget *w, const QRect &area)
{
    QList<QWidget *> over;
    QWidget *parent = w->parentWidget();
    if (!parent)
        return over;
    const QObjectList &children = parent->children();
    for (qsizetype i = children.indexOf(w) + 1; i < children.size(); ++i) {
        auto *s = qobject_cast<QWidget *>(children[i]);
        if (s && s->isVisible() && paintsOver(s) && s->geometry().intersects(area))
            over << s;
    }
    return over;
}

// Whether the user sees any of `w`: a control wholly under what is stacked above it (a page of
// choices behind the other, a label behind both curtains of the start screen) is not shown.
// Siblings of its frames count too.
inline bool shown(QWidget *w)
{
    if (!w->isVisible())
        return false;
    QWidget *top = w->window();
    QRegion seen(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
    for (QWidget *c = w; c != top && !seen.isEmpty(); c = c->parentWidget()) {
        QWidget *parent = c->parentWidget();
        const QPoint origin = parent == top ? QPoint(0, 0) : parent->mapTo(top, QPoint(0, 0));
        seen &= QRect(origin, parent->size());
        for (QWidget *s : siblingsOver(c, c->geometry()))
            seen -= s->geometry().translated(origin);
    }
    return !seen.isEmpty();
}

// The shown controls with a caption.
inline QList<QWidget *> captioned(QWidget *form)
{
    QList<QWidget *> out;
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
            continue;
        const Drawn d = drawnCaption(w);
        if (!d.text.trimmed().isEmpty() && !d.box.isEmpty() && shown(w))
            out << w;
    }
    return out;
}

inline QRectF drawnRect(QWidget *w)
{
    const Drawn d = drawnCaption(w);
    return QFontMetricsF(w->font()).boundingRect(d.box, d.flags, d.text);
}

// Where the glyphs of a caption of one line are drawn (in the control's coordinates).
inline QRectF inkRect(QWidget *w)
{
    const Drawn d = drawnCaption(w);
    const QFontMetricsF fm(w->font());
    const QRectF line = fm.boundingRect(d.box, d.flags, d.text);
    return fm.tightBoundingRect(d.text).translated(line.left(), line.top() + fm.ascent());
}

// Whether `w` is a label of one line in a box lower than a line of its font at 8 points, whose
// glyphs all lie inside the box: what its line leaves empty above and below them may be cut.
inline bool inkFitsLowBox(QWidget *w)
{
    const Drawn d = drawnCaption(w);
    if (!qobject_cast<QLabel *>(w) || d.text.contains(u'\n'))
        return false;
    QFont readable = w->font();
    readable.setPointSizeF(8);
    if (d.box.height() >= QFontMetricsF(readable).height())
        return false;
    const QFontMetricsF fm(w->font());
    const QRectF line = fm.boundingRect(d.box, d.flags, d.text);
    if (line.height() > fm.height() + 0.25 || line.width() > d.box.width() + 0.25)
        return false;
    const QRectF ink = inkRect(w);
    return ink.top() >= d.box.top() - 0.25 && ink.bottom() <= d.box.bottom() + 0.25;
}

// The lines a caption is drawn on: its own line breaks, then the word wrap of each in its box.
inline QStringList drawnLines(QWidget *w)
{
    const Drawn d = drawnCaption(w);
    QStringList lines;
    for (const QString &paragraph : d.text.split(u'\n')) {
        if (!(d.flags & Qt::TextWordWrap)) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, w->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(d.box.width());
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace textsfit

// The captions of `form` that do not fit their control: for every shown label and button with
// a text, the text as its control draws it (same font, alignment and word wrap) must lie inside
// the rectangle the control draws it in, neither wider nor taller; a label of one line in a box
// lower than a readable line may leave out the empty part of its line, not its glyphs.
// The form is drawn first, as on the screen: captions changed since the last layout are fitted
// when they are drawn (`alreadyDrawn`: the caller has let every pending paint happen).
// Empty when everything fits; else one line per control, for a message.
inline QStringList textsNotFitting(QWidget *form, bool alreadyDrawn = false)
{
    if (!alreadyDrawn)
        form->grab();
    QStringList faults;
    for (QWidget *w : textsfit::captioned(form)) {
        const textsfit::Drawn d = textsfit::drawnCaption(w);
        const QRectF drawn = textsfit::drawnRect(w);
        // A quarter pixel of rounding in the metrics is not a cut.
        if ((drawn.width() > d.box.width() + 0.25 || drawn.height() > d.box.height() + 0.25)
            && !textsfit::inkFitsLowBox(w)) {
            faults << QStringLiteral("%1 \"%2\" at %3 pt needs %4x%5, has %6x%7")
                          .arg(w->objectName(), d.text)
                          .arg(w->font().pointSizeF())
                          .arg(drawn.width(), 0, 'f', 1)
                          .arg(drawn.height(), 0, 'f', 1)
                          .arg(d.box.width(), 0, 'f', 1)
                          .arg(d.box.height(), 0, 'f', 1);
        }
    }
    return faults;
}

// Captions drawn below `points`.
inline QStringList textsTooSmall(QWidget *form, double points)
{
    QStringList faults;
    for (QWidget *w : textsfit::captioned(form)) {
        if (w->font().pointSizeF() < points)
            faults << QStringLiteral("%1 \"%2\" at %3 pt")
                          .arg(w->objectName(), textsfit::drawnCaption(w).text)
                          .arg(w->font().pointSizeF());
    }
    return faults;
}

// The fonts the controls of `form` have now, to be taken where everything has room: their
// design fonts.
inline QHash<QWidget *, QFont> currentFonts(QWidget *form)
{
    QHash<QWidget *, QFont> fonts;
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        fonts.insert(w, w->font());
    return fonts;
}

// Groups of buttons drawn in more than one size or face. A group: the shown buttons of one kind
// with one parent and one design font (the objectives, the levels, a frame's commands).
inline QStringList groupsOfMixedSizes(QWidget *form, const QHash<QWidget *, QFont> &designFonts)
{
    std::map<std::tuple<QWidget *, QString, QString>, QList<QWidget *>> groups;
    for (QWidget *w : textsfit::captioned(form)) {
        if (!qobject_cast<QAbstractButton *>(w))
            continue;
        groups[{w->parentWidget(), QString::fromLatin1(w->metaObject()->className()),
                designFonts.value(w).toString()}]
            << w;
    }
    QStringList faults;
    for (const auto &[key, members] : groups) {
        QStringList sizes;
        for (QWidget *w : members) {
            sizes << QStringLiteral("%1 %2 %3")
                         .arg(w->objectName())
                         .arg(w->font().pointSizeF())
                         .arg(w->font().family());
        }
        for (QWidget *w : members) {
            if (w->font().pointSizeF() != members.first()->font().pointSizeF()
                || w->font().family() != members.first()->font().family()) {
                faults << sizes.join(QStringLiteral(", "));
                break;
            }
        }
    }
    return faults;
}

// Captions partly hidden by a sibling stacked above them.
inline QStringList textsCoveredBySiblings(QWidget *form)
{
    QStringList faults;
    for (QWidget *w : textsfit::captioned(form)) {
        // A label whose empty line may be cut must show its glyphs.
        const QRectF extent
            = textsfit::inkFitsLowBox(w) ? textsfit::inkRect(w) : textsfit::drawnRect(w);
        const QRect drawn = extent.toAlignedRect().translated(w->pos());
        const auto over = textsfit::siblingsOver(w, drawn & w->geometry());
        for (QWidget *s : over) {
            // A pixel of rounding between rows or columns is not a cover.
            const QRect covered = drawn & w->geometry() & s->geometry();
            if (covered.width() <= 1 || covered.height() <= 1)
                continue;
            faults << QStringLiteral("%1 \"%2\" under %3 (%4 px)")
                          .arg(w->objectName(), textsfit::drawnCaption(w).text, s->objectName())
                          .arg(QStringLiteral("%1x%2").arg(covered.width()).arg(covered.height()));
        }
    }
    return faults;
}

// Buttons whose caption is wrapped where its words cannot stand apart: a line of its own for a
// sign alone, for a word of three characters or fewer, or for signs only.
inline QStringList badlyWrappedButtons(QWidget *form)
{
    static const QRegularExpression sign(QStringLiteral("^[=<>+\\-x:?*/]$"));
    QStringList faults;
    for (QWidget *w : textsfit::captioned(form)) {
        if (!qobject_cast<QAbstractButton *>(w))
            continue;
        const QStringList lines = textsfit::drawnLines(w);
        if (lines.size() < 2)
            continue;
        for (const QString &line : lines) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            const bool signsOnly = std::all_of(words.begin(), words.end(), [](const QString &x) {
                return sign.match(x).hasMatch();
            });
            if (signsOnly || (words.size() == 1 && words[0].size() <= 3)) {
                faults << QStringLiteral("%1: %2").arg(w->objectName(),
                                                       lines.join(QStringLiteral(" | ")));
                break;
            }
        }
    }
    return faults;
}
