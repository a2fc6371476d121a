#pragma once

#include "interfaces/Printer.h"
#include "results/Certificate.h"

#include <QImage>
#include <QSizeF>

#include <vector>

// Draws the lines centred on a card of at least `minimum` logical pixels, grown to hold
// every line. `dpi` is the logical resolution the fonts are sized for.
QImage drawCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
                double devicePixelRatio);

// The card as the printer takes it: its pixels, and its size on paper from its dots per metre
// (96 dots per inch when it has none), counted in logical pixels as it was painted.
PagePicture pagePicture(const QImage &card);
