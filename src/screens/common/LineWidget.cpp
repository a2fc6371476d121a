/*
 * Draws an antialiased straight line over its siblings: setLine stores the end points, sizes the
 * widget to their bounding box widened by the pen width, raises it and repaints; paintEvent shifts
 * the stored points by the widget's position into its own coordinates.
 */
#include "screens/common/LineWidget.h"

#include <QPainter>

#include <cmath>

LineWidget::LineWidget(const QString &name, QWidget *parent, const QColor &color, int width)
    : QWidget(parent)
    , color_(color)
    , width_(width)
{
    setObjectName(name);
    // Built outside the control tables, it has no design rectangle: the proportional layout
    // leaves it where setLine puts it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPointF from, QPointF to)
{
    from_ = from;
    to_ = to;
    const int m = width_;
    const QRectF box = QRectF(from, to).normalized();
    // From (10,20) to (30,25) with width 2: geometry (8, 18, 25, 10).
    setGeometry(int(std::floor(box.left())) - m, int(std::floor(box.top())) - m,
                int(std::ceil(box.width())) + 2 * m + 1, int(std::ceil(box.height())) + 2 * m + 1);
    raise();
    update();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::RoundCap));
    const QPointF origin = pos();
    p.drawLine(from_ - origin, to_ - origin);
}
