/*
 * Records a control's design rectangle as fractions of the design client area, and scales those
 * fractions back into a rectangle for any client size.
 */
#include "core/Twips.h"

#include <cmath>

namespace twips {

Fractions record(const QRectF &design, const QSizeF &designClient)
{
    Fractions f;
    // A zero or negative design size leaves that axis at 0, so apply then returns 0 along it.
    if (designClient.width() > 0) {
        f.left = float(design.left() / designClient.width());
        f.width = float(design.width() / designClient.width());
    }
    if (designClient.height() > 0) {
        f.top = float(design.top() / designClient.height());
        f.height = float(design.height() / designClient.height());
    }
    return f;
}

QRect apply(const Fractions &f, const QSizeF &client)
{
    const double w = client.width();
    const double h = client.height();
    // Each value is rounded on its own: a width fraction of 0.25 in a 401-wide client gives 100.
    return QRect(int(std::lround(w * f.left)), int(std::lround(h * f.top)),
                 int(std::lround(w * f.width)), int(std::lround(h * f.height)));
}

} // namespace twips
