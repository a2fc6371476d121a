#pragma once

#include <QFont>
#include <QPainter>

class QPaintDevice;
struct PagePicture;

// A page being painted: text and pictures placed in twips from the top-left corner of a paint
// device. x is converted with the device's horizontal resolution, y with its vertical one.
class PageCanvas
{
public:
    explicit PageCanvas(QPaintDevice &device);
    // False when the device refused to be painted on.
    bool isActive() const { return painter_.isActive(); }
    // Ends the painting; false when the device reported an error.
    bool end();

    // Draws `text` with its line's top at `yTw`.
    void drawText(const QString &text, const QFont &font, double xTw, double yTw);
    // Draws a picture at its size on paper.
    void drawPicture(const PagePicture &picture, double xTw, double yTw);
    double textWidthTw(const QString &text, const QFont &font) const;
    double lineHeightTw(const QFont &font) const;

private:
    double xToDevice(double tw) const;
    double yToDevice(double tw) const;

    QPaintDevice &device_;
    QPainter painter_;
};
