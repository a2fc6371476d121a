#pragma once

#include "register/RegisterTypes.h"

#include <QImage>
#include <QList>
#include <QWidget>

class QPainter;
struct PagePicture;

// A pupil's progress on one objective, one point per practice, oldest on the left: the mark
// (right answers in tenths of the exercises, on the left scale) and the seconds per exercise
// (on the right scale). A practice not completed is drawn hollow.
struct ProgressPoint
{
    QDateTime started;
    double mark = 0; // risposteEsatte * 10 / numOperazioni
    double secondsEach = 0; // secondiTotali / numOperazioni
    bool completed = true;

    bool operator==(const ProgressPoint &) const = default;
};

// The points of `objective` among `practices` (in any order), oldest first. A practice with no
// exercise has no point.
QList<ProgressPoint> progressPoints(const QList<PracticeRecord> &practices, int objective);

// The objective a pupil's chart shows: `objective` where `practices` (newest first) hold one of
// it, else the newest practice's; 0 with no practice.
int chartedObjective(const QList<PracticeRecord> &practices, int objective);

// Draws the chart inside `area`, on the screen or on a page alike.
void drawProgress(QPainter &painter, const QRectF &area, const QList<ProgressPoint> &points,
                  int objective);

// The chart as an image of `size` pixels, for a printed page.
QImage progressImage(const QList<ProgressPoint> &points, int objective, QSize size);
// The chart as the printer takes it: 15 by 6 centimetres.
PagePicture chartPicture(const QList<ProgressPoint> &points, int objective);

// The chart on the screen.
class ProgressChart : public QWidget
{
public:
    explicit ProgressChart(QWidget *parent);
    void setPoints(QList<ProgressPoint> points, int objective);
    const QList<ProgressPoint> &points() const { return points_; }
    int objective() const { return objective_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ProgressPoint> points_;
    int objective_ = 0;
};
