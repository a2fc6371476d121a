#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Twips are 1/1440 inch: the unit every design position is given in.
namespace twips {

constexpr double kPerInch = 1440.0;
// The resolution assumed when a screen or an image does not tell its own.
constexpr double kFallbackDpi = 96.0;
constexpr double kMetresPerInch = 0.0254;

constexpr double toPixels(double tw, double dpi)
{
    return tw * dpi / kPerInch;
}
constexpr double fromPixels(double px, double dpi)
{
    return px * kPerInch / dpi;
}

// The four fractions of one control: its design rectangle over the design client size.
struct Fractions
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

Fractions record(const QRectF &design, const QSizeF &designClient);

// Rectangle of a control in a client area of the given size (any unit, same as the result).
QRect apply(const Fractions &f, const QSizeF &client);

} // namespace twips
