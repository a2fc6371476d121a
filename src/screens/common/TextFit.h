#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Texts that do not fit their box: the design font is the largest a caption gets; where the
// caption does not fit its control at the current size, it is drawn in the largest smaller size
// that does, on as many lines as the design gives it, so it is never cut nor spills over a
// neighbour.

// Below this a caption is unreadable anyway; it is not made smaller.
inline constexpr double kSmallestFittedPoints = 4.0;

// Whether fitText looks after this widget: labels and buttons.
bool hasFittedText(const QWidget *w);
// The caption the widget shows (labels and buttons; empty for anything else).
QString shownText(const QWidget *w);
// The rectangle, in the widget's coordinates, that its caption is drawn in.
QRect textBox(const QWidget *w);

// Whether the control may wrap its caption at blanks (a label the screen set to one line may not).
bool wrapsWords(const QWidget *w);
// How many lines `text` may take: the lines the design gives it (its line breaks, or, where words
// wrap, the lines it wraps into in the design box when they all fit there).
int designLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps);

// The largest point size, up to the design font's, at which `text` fits in `box` word-wrapped on
// at most `lines` lines; kSmallestFittedPoints when nothing fits.
double fittedPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines);
