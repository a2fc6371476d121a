#pragma once

#include "screens/common/Palette.h"

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QPixmap>

// An option button drawn as a large push button. It acts on the mouse press
// (any mouse button; the double-click event counts as the second press), never stays selected, and
// shows the keyboard focus by its colour: light orange normally, orange while focused. A keypad
// button also turns orange when the mouse is released on it, once switched on for it. Space and
// Enter press it while it has the focus, as the mouse does.
class PushOptionButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QRgb kNormal = rgb::opaque(rgb::LightOrange);
    static constexpr QRgb kFocused = rgb::opaque(rgb::Orange);
    // The caption of a button that cannot be pressed.
    static constexpr QRgb kDisabledText = rgb::opaque(0x909090);
    // Between the button's edge and the rectangle its caption is drawn in.
    static constexpr QMargins kTextInset{5, 3, 5, 3};

    explicit PushOptionButton(const QString &text, QWidget *parent = nullptr);

    void setTextColor(const QColor &c);
    QColor textColor() const { return text_; }
    // Colours without and with the focus.
    void setColors(const QColor &normal, const QColor &focused);
    // The colour the button is painted with now.
    QColor backgroundColor() const { return back_; }
    // Whether a release of the mouse turns the button orange, focus or not (off by default).
    void setReleaseTurnsOrange(bool on) { releaseTurnsOrange_ = on; }

    QSize sizeHint() const override;

    // The caption as it is drawn: the text, or the lines the fitting broke it into.
    QString drawnCaption() const { return drawnFor_ == text() ? drawn_ : text(); }
    // Draws the caption as `lines` (the text with line breaks chosen for it) while the text stays
    // what it is.
    void setDrawnCaption(const QString &lines);

signals:
    // A mouse button went down on the button, or an assistive tool pressed it (its
    // accessibility "press" action).
    void pressedByMouse();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The button without its caption, as it is drawn now.
    QPixmap face() const;

    QColor normal_{kNormal};
    QColor focused_{kFocused};
    QColor back_{kNormal};
    QColor text_{Qt::black};
    bool releaseTurnsOrange_ = false;
    QString drawn_;
    QString drawnFor_;
};
