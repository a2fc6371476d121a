#pragma once

class QWidget;

// Tells screen readers that a decorative control (a coloured marker strip) has no name. Without
// this, an empty label inside a frame takes the frame's title as its name.
void setNoAccessibleName(QWidget *w);
