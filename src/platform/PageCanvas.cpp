/*
 * Paints text and pictures on a Qt paint device at positions given in twips, converting each axis
 * with the device's own logical resolution. The painter begins on construction and must be ended
 * with end(). Measurements convert device units back to twips, so callers lay out pages in twips
 * only.
 */
#include "platform/PageCanvas.h"

#include "core/Twips.h"
#include "interfaces/Printer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

namespace {

constexpr double kTwipsPerInch = twips::kPerInch;

} // namespace

PageCanvas::PageCanvas(QPaintDevice &device)
    : device_(device)
{
    // A device that refuses leaves the painter inactive, which isActive() reports.
    if (painter_.begin(&device_))
        painter_.setRenderHint(QPainter::TextAntialiasing);
}

bool PageCanvas::end()
{
    return painter_.end();
}

double PageCanvas::xToDevice(double tw) const
{
    // With 1440 twips per inch, 720 twips at 96 dpi gives 720 * 96 / 1440 = 48 device units.
    return tw * device_.logicalDpiX() / kTwipsPerInch;
}

double PageCanvas::yToDevice(double tw) const
{
    return tw * device_.logicalDpiY() / kTwipsPerInch;
}

void PageCanvas::drawText(const QString &text, const QFont &font, double xTw, double yTw)
{
    painter_.setFont(font);
    // The position is the top of the line; text is drawn on its baseline.
    const QFontMetricsF metrics(font, &device_);
    // Adding the ascent moves from the line's top down to the baseline that QPainter draws on.
    painter_.drawText(QPointF(xToDevice(xTw), yToDevice(yTw) + metrics.ascent()), text);
}

void PageCanvas::drawPicture(const PagePicture &picture, double xTw, double yTw)
{
    // The pixels are only read, and only during this call: no copy is made.
    const QImage image(reinterpret_cast<const uchar *>(picture.pixels.constData()), picture.width,
                       picture.height, qsizetype(picture.width) * 4, QImage::Format_RGB32);
    // The target size comes from widthTw and heightTw, not the pixel count, so the image is scaled
    // to its size on paper.
    const QRectF target(xToDevice(xTw), yToDevice(yTw),
                        picture.widthTw / kTwipsPerInch * device_.logicalDpiX(),
                        picture.heightTw / kTwipsPerInch * device_.logicalDpiY());
    // save() and restore() keep the lossless hint from reaching later draws.
    painter_.save();
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.drawImage(target, image);
    painter_.restore();
}

double PageCanvas::textWidthTw(const QString &text, const QFont &font) const
{
    // The inverse of xToDevice: the device advance is converted back to twips.
    return QFontMetricsF(font, &device_).horizontalAdvance(text) * kTwipsPerInch
        / device_.logicalDpiX();
}

double PageCanvas::lineHeightTw(const QFont &font) const
{
    return QFontMetricsF(font, &device_).lineSpacing() * kTwipsPerInch / device_.logicalDpiY();
}
