#pragma once

#include "core/Stato.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// The mark in tenths of the correct answers over the exercises prepared, rounded down;
// 0 when no exercise was prepared.
int16_t markFor(int16_t correct, int16_t prepared);
// The grade word of a mark: "OTTIMO" ... "SUFFICIENTE (!)", else "Non classificato".
QString gradeFor(int16_t voto);
// Whether a certificate with this grade word may be printed.
bool gradePrintable(const QString &valutazione);
// First character upper case, the rest lower case.
QString normalName(const QString &name);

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
