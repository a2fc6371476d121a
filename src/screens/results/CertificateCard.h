#pragma once

#include "core/Stato.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// One line of the card: its text (empty for an empty line) and its font.
struct CardLine
{
    QString text;
    QString family;
    double points;
    bool bold;
    QColor color;
};

// The lines of the card for the current practice, top to bottom.
std::vector<CardLine> cardLines(const Stato &s, const QString &date);

// Draws the lines centred on a card of at least `minimum` logical pixels, grown to hold
// every line. `dpi` is the logical resolution the fonts are sized for.
QImage drawCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
                double devicePixelRatio);
