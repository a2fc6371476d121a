#include "screens/common/PushOptionButton.h"

#include "screens/common/KeyboardFocus.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

PushOptionButton::PushOptionButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(false);
    // The mouse never makes a click (press and release are taken above): a click comes from the
    // "press" action of a screen reader or a switch device, or from Space or Enter while the
    // button has the focus, and acts as the pupil's press does.
    connect(this, &QAbstractButton::clicked, this, &PushOptionButton::pressedByMouse);
}

void PushOptionButton::setTextColor(const QColor &c)
{
    text_ = c;
    update();
}

void PushOptionButton::setColors(const QColor &normal, const QColor &focused)
{
    normal_ = normal;
    focused_ = focused;
    back_ = hasFocus() ? focused_ : normal_;
    update();
}

void PushOptionButton::setDrawnCaption(const QString &lines)
{
    if (lines == drawn_ && drawnFor_ == text())
        return;
    drawn_ = lines;
    drawnFor_ = text();
    update();
}

QSize PushOptionButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 12);
}

void PushOptionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, face());
    p.setPen(isEnabled() ? text_ : QColor(kDisabledText));
    p.setFont(font());
    p.drawText(QRectF(rect().marginsRemoved(kTextInset)), Qt::AlignCenter | Qt::TextWordWrap,
               drawnCaption());
}

QPixmap PushOptionButton::face() const
{
    // Buttons of one size and colour (a keypad's, a column of choices) share one drawing of
    // their face, kept in Qt's pixmap store: the antialiased outline is the dearest part of
    // drawing a button.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("operazioni-option-face-%1x%2-%3-%4-%5")
                            .arg(width())
                            .arg(height())
                            .arg(back_.rgba(), 0, 16)
                            .arg(hasFocus() ? 1 : 0)
                            .arg(ratio);
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    face = QPixmap((QSizeF(size()) * ratio).toSize());
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(back_.darker(170), 1.5));
    p.setBrush(back_);
    p.drawRoundedRect(r, 5, 5);
    if (hasFocus()) {
        p.setPen(QPen(back_.darker(220), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 3, 3);
    }
    p.end();
    QPixmapCache::insert(key, face);
    return face;
}

void PushOptionButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The action may unload the whole screen; nothing touches this object after it.
    emit pressedByMouse();
}

void PushOptionButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    back_ = releaseTurnsOrange_ || hasFocus() ? focused_ : normal_;
    update();
}

void PushOptionButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Under X11 a double click arrives as press, release, double click, release: there is no
    // second press, so the double click is the second press.
    event->accept();
    emit pressedByMouse();
}

void PushOptionButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PushOptionButton::keyPressEvent(QKeyEvent *event)
{
    if (!pressesFocusedControl(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void PushOptionButton::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void PushOptionButton::focusInEvent(QFocusEvent *event)
{
    back_ = focused_;
    update();
    QWidget::focusInEvent(event);
}

void PushOptionButton::focusOutEvent(QFocusEvent *event)
{
    back_ = normal_;
    update();
    QWidget::focusOutEvent(event);
}
