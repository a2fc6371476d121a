#pragma once

#include <QSizeF>
#include <QStringList>

class QFont;
class QString;

// The measuring behind the fitting of captions (TextFit.h), shared by its parts.

// How a caption is measured against its box.
enum class Measure : char {
    // Word-wrapped, whole lines inside the box.
    Wrapped = 'P',
    // Broken only between words that can stand apart, whole lines inside the box.
    Broken = 'B',
    // On one line, its ink inside the box: for a label whose box is lower than a readable line,
    // where what the line leaves empty above and below its glyphs may be cut.
    Ink = 'I',
};

// The largest size from `floor` up to the design font's at which `text` fits in `box`, measured
// as `measure` on at most `lines` lines (`align`: the vertical alignment, for Measure::Ink); 0
// when it does not fit even at `floor`. The answers are remembered.
double pointSize(const QFont &designFont, const QString &text, QSizeF box, int lines, double floor,
                 Measure measure, int align = 0);

// The height of a line of `font` drawn at `points`.
double lineHeightAt(const QFont &font, double points);

// captionLines() measured afresh, without the remembered answers (CaptionLines.cpp).
QStringList measuredCaptionLines(const QFont &font, const QString &text, double width, int lines);
