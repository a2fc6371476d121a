#include "platform/PageCanvas.h"

#include "core/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

namespace {

using twips::kMetresPerInch;
constexpr double kTwipsPerInch = twips::kPerInch;

} // namespace

PageCanvas::PageCanvas(QPaintDevice &device)
    : device_(device)
{
    if (painter_.begin(&device_))
        painter_.setRenderHint(QPainter::TextAntialiasing);
}

bool PageCanvas::end()
{
    return painter_.end();
}

double PageCanvas::xToDevice(double tw) const
{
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
    painter_.drawText(QPointF(xToDevice(xTw), yToDevice(yTw) + metrics.ascent()), text);
}

void PageCanvas::drawImage(const QImage &image, double xTw, double yTw)
{
    // The picture keeps its physical size: its own dots per inch (96 when it has none),
    // counted in logical pixels as it was painted.
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double dpiX
        = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * kMetresPerInch : twips::kFallbackDpi;
    const double dpiY
        = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * kMetresPerInch : twips::kFallbackDpi;
    const QRectF target(xToDevice(xTw), yToDevice(yTw),
                        image.width() / ratio / dpiX * device_.logicalDpiX(),
                        image.height() / ratio / dpiY * device_.logicalDpiY());
    painter_.save();
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.drawImage(target, image);
    painter_.restore();
}

double PageCanvas::textWidthTw(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font, &device_).horizontalAdvance(text) * kTwipsPerInch
        / device_.logicalDpiX();
}

double PageCanvas::lineHeightTw(const QFont &font) const
{
    return QFontMetricsF(font, &device_).lineSpacing() * kTwipsPerInch / device_.logicalDpiY();
}
