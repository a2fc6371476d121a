#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

// A straight line between two points of its parent, drawn over its siblings.
// The proportional layout leaves it alone: its screen places it.
class LineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LineWidget(const QString &name, QWidget *parent, const QColor &color, int width);

    // End points in the parent's pixel coordinates.
    void setLine(QPointF from, QPointF to);
    QPointF from() const { return from_; }
    QPointF to() const { return to_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF from_;
    QPointF to_;
    QColor color_;
    int width_;
};
