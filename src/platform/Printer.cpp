#include "platform/Printer.h"

double fitFontSize(Printer &printer, const QString &text, double xTw, double maxPoints,
                   double minPoints)
{
    double points = maxPoints;
    // Half-point steps: a heading only needs to shrink as far as it must.
    while (points > minPoints) {
        if (printer.setFontSize(points)
            && xTw + printer.textWidth(text) <= printer.printableWidth())
            return points;
        points -= 0.5;
    }
    printer.setFontSize(minPoints);
    return minPoints;
}
