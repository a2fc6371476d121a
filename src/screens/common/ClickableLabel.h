#pragma once

#include <QGroupBox>
#include <QLabel>

// A label that answers the mouse as a link does. It takes every press on itself (a press on it
// never reaches the form's background) and tells of it by `pressed()`; a release inside it is a
// click (`clicked()`), as with a button.
// A screen reader can press it too (its accessibility "press" action is a press and a click),
// and so can the keyboard, Space or Enter, where the screen lets it take the focus.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // A press and a click, as the mouse makes them.
    void press();

signals:
    void pressed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A frame that reports a mouse release on itself, or on a child that lets the release through,
// wherever the mouse is then: its click.
class ClickableFrame : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
