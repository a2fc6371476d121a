#pragma once

// A check for any screen: every caption shown is drawn whole inside its control.

#include "screens/common/PushOptionButton.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

// The captions of `form` that do not fit their control: for every visible QLabel and
// QAbstractButton with a text, the text as its control draws it (same font, alignment and word
// wrap) must lie inside the rectangle the control draws it in, neither wider nor taller.
// The form is drawn first, as on the screen: captions changed since the last layout are fitted
// when they are drawn (`alreadyDrawn`: the caller has let every pending paint happen).
// Empty when everything fits; else one line per control, for a message.
inline QStringList textsNotFitting(QWidget *form, bool alreadyDrawn = false)
{
    if (!alreadyDrawn)
        form->grab();
    QStringList faults;
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        QString text;
        QRectF box;
        int flags = Qt::TextWordWrap;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            const int m = label->margin();
            box = QRectF(label->contentsRect().adjusted(m, m, -m, -m));
            flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        } else if (qobject_cast<PushOptionButton *>(w)) {
            text = static_cast<QAbstractButton *>(w)->text();
            box = QRectF(w->rect().marginsRemoved(PushOptionButton::kTextInset));
            flags |= Qt::AlignCenter;
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            box = QRectF(
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
            flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        } else if (auto *other = qobject_cast<QAbstractButton *>(w)) {
            text = other->text();
            box = QRectF(other->rect());
        } else {
            continue;
        }
        if (text.isEmpty() || box.isEmpty())
            continue;
        const QRectF drawn = QFontMetricsF(w->font()).boundingRect(box, flags, text);
        // A quarter pixel of rounding in the metrics is not a cut.
        if (drawn.width() > box.width() + 0.25 || drawn.height() > box.height() + 0.25) {
            faults << QStringLiteral("%1 \"%2\" at %3 pt needs %4x%5, has %6x%7")
                          .arg(w->objectName(), text)
                          .arg(w->font().pointSizeF())
                          .arg(drawn.width(), 0, 'f', 1)
                          .arg(drawn.height(), 0, 'f', 1)
                          .arg(box.width(), 0, 'f', 1)
                          .arg(box.height(), 0, 'f', 1);
        }
    }
    return faults;
}
