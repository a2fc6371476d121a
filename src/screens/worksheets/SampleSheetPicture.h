#pragma once

#include <QPixmap>
#include <QSize>

// A picture of a sample verification sheet: eight exercise blocks of ten lines, each with its
// buttons +, -, x and :. Drawn at `size` pixels.
QPixmap sampleSheetPicture(QSize size);
