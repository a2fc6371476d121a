/*
 * Turns practice records into chart points and draws them on one plot. Marks use a 0 to 10 left
 * scale, and seconds per exercise use a right scale rounded up to tens. drawProgress does all the
 * drawing: the widget's paintEvent calls it on screen, and progressImage calls it on an image,
 * which chartPicture turns into a printer picture of fixed size. The widget keeps the points and
 * objective last given to setPoints, describes them for accessibility, then repaints.
 */
#include "screens/register/ProgressChart.h"

#include "core/Twips.h"
#include "interfaces/Printer.h"
#include "screens/common/Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kMarkColour(rgb::opaque(rgb::RoyalBlue));
const QColor kTimeColour(rgb::opaque(rgb::Rust));
const QColor kGridColour(rgb::opaque(rgb::PaleGrey));
const QColor kPaper(rgb::opaque(rgb::White));
const QColor kInk(rgb::opaque(rgb::Black));

// A round top for the time scale: 10, 20, 30 ... seconds.
double timeScaleTop(const QList<ProgressPoint> &points)
{
    double most = 0;
    for (const ProgressPoint &p : points)
        most = std::max(most, p.secondsEach);
    // With a slowest practice of 23.4 seconds the top is 30. With no points or all zero it is 10,
    // so the scale is never zero.
    return std::max(10.0, std::ceil(most / 10.0) * 10.0);
}

void drawPoint(QPainter &painter, QPointF at, double radius, const QColor &colour, bool filled)
{
    // The outline thickens with the radius but is never under one pixel.
    painter.setPen(QPen(colour, std::max(1.0, radius / 3)));
    // Hollow points are filled with paper so the line behind them does not show through.
    painter.setBrush(filled ? QBrush(colour) : QBrush(kPaper));
    painter.drawEllipse(at, radius, radius);
}

} // namespace

QList<ProgressPoint> progressPoints(const QList<PracticeRecord> &practices, int objective)
{
    QList<ProgressPoint> points;
    for (const PracticeRecord &r : practices) {
        // Practices with no exercises are skipped, since both values divide by their count.
        if (r.objective != objective || r.exercises <= 0)
            continue;
        // Seven right out of eight exercises in 120 seconds gives mark 8.75 and 15 seconds each.
        points.append({r.started, r.right * 10.0 / r.exercises,
                       double(r.totalSeconds) / r.exercises, r.completed});
    }
    // The stable sort keeps practices that started at the same moment in their given order.
    std::stable_sort(
        points.begin(), points.end(),
        [](const ProgressPoint &a, const ProgressPoint &b) { return a.started < b.started; });
    return points;
}

int chartedObjective(const QList<PracticeRecord> &practices, int objective)
{
    const bool practised
        = std::any_of(practices.begin(), practices.end(),
                      [objective](const PracticeRecord &p) { return p.objective == objective; });
    if (practised)
        return objective;
    // The fallback is the first practice in the list, or 0 when the list is empty. 0 makes the
    // chart's title read "Nessun obiettivo".
    return practices.isEmpty() ? 0 : practices.first().objective;
}

void drawProgress(QPainter &painter, const QRectF &area, const QList<ProgressPoint> &points,
                  int objective)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, kPaper);
    // All sizes scale from a fortieth of the height, at least 1. A 472-pixel image gives 11.8, and
    // so a 28-pixel font.
    const double unit = std::max(1.0, area.height() / 40.0);
    QFont font(QStringLiteral("Arial"));
    // Never under 9 points on the screen (12 pixels at 96 dots an inch).
    font.setPixelSize(std::max(12, int(unit * 2.4)));
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    // The title and the two scales' names, then the plot below them.
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignCenter,
                     objective > 0 ? QStringLiteral("Obiettivo %1").arg(objective)
                                   : QStringLiteral("Nessun obiettivo"));
    painter.setPen(kMarkColour);
    painter.drawText(QRectF(area.left() + unit, area.top() + line, area.width() / 2, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Voto (decimi)"));
    painter.setPen(kTimeColour);
    painter.drawText(QRectF(area.center().x(), area.top() + line, area.width() / 2 - unit, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Secondi per esercizio"));

    // The scale strips are wide enough for three digits plus one unit.
    const double scaleWidth = metrics.horizontalAdvance(QStringLiteral("000")) + unit;
    // The title and the scale names take two lines and a half-line gap comes before the plot.
    // Because the plot is four lines shorter than the area, 1.5 lines are left under it for the
    // dates.
    const QRectF plot(area.left() + scaleWidth, area.top() + 2.5 * line,
                      area.width() - 2 * scaleWidth, area.height() - 4 * line);
    // An area too small for a plot gets only the paper and the headings, and painter state is
    // still restored.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    const double timeTop = timeScaleTop(points);
    // Six grid lines are drawn, at marks 0, 2 … 10. The right labels are the same fractions of
    // timeTop, so a top of 30 reads 0, 6, 12 … 30.
    for (int mark = 0; mark <= 10; mark += 2) {
        const double y = plot.bottom() - plot.height() * mark / 10.0;
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kMarkColour);
        painter.drawText(QRectF(area.left(), y - line / 2, scaleWidth - unit / 2, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
        painter.setPen(kTimeColour);
        painter.drawText(QRectF(plot.right() + unit / 2, y - line / 2, scaleWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(int(timeTop * mark / 10.0)));
    }
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    if (points.isEmpty()) {
        painter.setPen(kInk);
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Nessuna esercitazione"));
        painter.restore();
        return;
    }
    // One point per practice, evenly spaced in the order they were done.
    const auto xOf = [&](int i) {
        // A single point goes in the middle. Otherwise points are inset two units from each side,
        // so three points on a 400-wide plot with unit 10 fall at 20, 200 and 380.
        return points.size() == 1
            ? plot.center().x()
            : plot.left() + unit * 2 + (plot.width() - unit * 4) * i / double(points.size() - 1);
    };
    QPainterPath marks;
    QPainterPath times;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF m(xOf(i), plot.bottom() - plot.height() * points[i].mark / 10.0);
        const QPointF t(xOf(i),
                        plot.bottom()
                            - plot.height() * std::min(points[i].secondsEach, timeTop) / timeTop);
        // The first point starts each path, and each later point joins the previous one.
        i == 0 ? marks.moveTo(m) : marks.lineTo(m);
        i == 0 ? times.moveTo(t) : times.lineTo(t);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kMarkColour, std::max(1.0, unit / 3)));
    painter.drawPath(marks);
    // The time line is dashed so the two lines differ by more than colour.
    painter.setPen(QPen(kTimeColour, std::max(1.0, unit / 3), Qt::DashLine));
    painter.drawPath(times);
    const double radius = std::max(2.5, unit * 0.8);
    for (int i = 0; i < points.size(); ++i) {
        // Points are drawn after the lines so they sit on top. A practice not completed is drawn
        // hollow on both lines.
        const bool filled = points[i].completed;
        drawPoint(painter, QPointF(xOf(i), plot.bottom() - plot.height() * points[i].mark / 10.0),
                  radius, kMarkColour, filled);
        drawPoint(painter,
                  QPointF(xOf(i),
                          plot.bottom()
                              - plot.height() * std::min(points[i].secondsEach, timeTop) / timeTop),
                  radius, kTimeColour, filled);
    }
    // The first and the last day under the plot.
    painter.setPen(kInk);
    // Dates are shown in local time.
    const QString first = points.constFirst().started.toLocalTime().toString(u"dd/MM/yyyy");
    const QString last = points.constLast().started.toLocalTime().toString(u"dd/MM/yyyy");
    const QRectF under(plot.left(), plot.bottom() + line * 0.25, plot.width(), line);
    painter.drawText(under, Qt::AlignLeft | Qt::AlignVCenter, first);
    // With a single point the first and last day are the same, so only one date is drawn.
    if (points.size() > 1)
        painter.drawText(under, Qt::AlignRight | Qt::AlignVCenter, last);
    painter.restore();
}

QImage progressImage(const QList<ProgressPoint> &points, int objective, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    drawProgress(painter, QRectF(QPointF(0, 0), QSizeF(size)), points, objective);
    return image;
}

// 200 dots per inch, sharp on paper; more dots would only make the page slower to write (its
// picture is compressed into the PDF).
PagePicture chartPicture(const QList<ProgressPoint> &points, int objective)
{
    // At 200 dots an inch, 1181 by 472 pixels is 15 by 6 centimetres, since 15 / 2.54 × 200 is
    // about 1181.
    const QSize pixels(1181, 472);
    const QImage image
        = progressImage(points, objective, pixels).convertToFormat(QImage::Format_RGB32);
    PagePicture picture;
    picture.width = image.width();
    picture.height = image.height();
    // The bytes are copied, so the picture does not depend on the image once it goes.
    picture.pixels
        = QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    // Centimetres (2.54 an inch) in twips.
    picture.widthTw = 15.0 / 2.54 * twips::kPerInch;
    picture.heightTw = 6.0 / 2.54 * twips::kPerInch;
    return picture;
}

ProgressChart::ProgressChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picGrafico"));
    setAccessibleName(QStringLiteral("Grafico dei progressi"));
}

void ProgressChart::setPoints(QList<ProgressPoint> points, int objective)
{
    // The stored points are drawn at the next repaint, which update() schedules.
    points_ = std::move(points);
    objective_ = objective;
    QString description;
    // Each practice adds one sentence giving its mark and seconds to one decimal. A practice not
    // completed also gets ", non completata".
    for (const ProgressPoint &p : std::as_const(points_))
        description += QStringLiteral("%1: voto %2, %3 secondi per esercizio%4. ")
                           .arg(p.started.toLocalTime().toString(u"dd/MM/yyyy"))
                           .arg(p.mark, 0, 'f', 1)
                           .arg(p.secondsEach, 0, 'f', 1)
                           .arg(p.completed ? QString() : QStringLiteral(", non completata"));
    setAccessibleDescription(description);
    update();
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole widget is drawn as the chart area.
    drawProgress(painter, QRectF(rect()), points_, objective_);
}
