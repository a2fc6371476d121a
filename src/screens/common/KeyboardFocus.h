#pragma once

#include <Qt>

class QWidget;

// Whether `key` presses the focused button or clickable label, as the Space bar does.
inline bool pressesFocusedControl(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Select;
}

// The control Tab (forward) or Shift+Tab moves the focus to from `current` among the controls
// under `root`: only those a user can see and use (shown, enabled, taking the focus by Tab, not
// hidden under a sibling), in reading order (top to bottom, left to right, a frame's controls
// together where the frame stands). Wraps around; nullptr when there is none.
QWidget *nextInReadingOrder(QWidget *root, QWidget *current, bool forward);
