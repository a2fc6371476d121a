/*
 * Helpers for the printing screens: shrinking a heading's font until it fits the printable width,
 * finding a Courier font, and dropping a failed page with a message.
 */
#include "interfaces/Printer.h"

#include "interfaces/MessageBox.h"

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
    // Reached when no size above minPoints fitted, so the font is left at minPoints; e.g. 12 down
    // to 6 tries 12, 11.5 … 6.5, then sets 6.
    printer.setFontSize(minPoints);
    return minPoints;
}

QString findCourier(Printer &printer)
{
    const int count = printer.fontCount();
    for (int i = 0; i < count; ++i) {
        const QString name = printer.fontName(i);
        if (name == QLatin1String("Courier") || name == QLatin1String("Courier New"))
            return name;
    }
    return QString();
}

void abandonPage(Printer &printer, MessageBox &messages)
{
    printer.abortDoc();
    messages.show(QString::fromUtf8(kPrinterFailed));
}
