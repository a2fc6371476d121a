#include "screens/results/CertificateCard.h"

#include "core/Twips.h"
#include "screens/common/Palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using twips::kMetresPerInch;
constexpr double kTwipsPerInch = twips::kPerInch;
// Room left and right of the widest line, and under the last one, in twips.
constexpr double kSideMarginTw = 240;
constexpr double kBottomMarginTw = 360;

const QColor kCard(rgb::opaque(rgb::LightCyan));

QFont fontOf(const CardLine &line)
{
    QFont font(line.family);
    font.setPointSizeF(line.points);
    font.setBold(line.bold);
    return font;
}

} // namespace

namespace {

bool sameLines(const std::vector<CardLine> &a, const std::vector<CardLine> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CardLine &x, const CardLine &y) {
                          return x.text == y.text && x.family == y.family && x.points == y.points
                              && x.bold == y.bold && x.colour == y.colour;
                      });
}

QImage paintCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
                 double devicePixelRatio);

} // namespace

QImage drawCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
                double devicePixelRatio)
{
    // The certificate of one practice is opened again and again (back to the exercises, then
    // to the certificate): the last card drawn is kept, and given again while nothing it is
    // drawn from has changed. A QImage shares its pixels until one of its holders changes them.
    struct Drawn
    {
        std::vector<CardLine> lines;
        QSizeF minimum;
        double dpi = 0;
        double devicePixelRatio = 0;
        QImage card;
    };
    static Drawn last;
    if (last.card.isNull() || last.minimum != minimum || last.dpi != dpi
        || last.devicePixelRatio != devicePixelRatio || !sameLines(last.lines, lines)) {
        last = Drawn{lines, minimum, dpi, devicePixelRatio,
                     paintCard(lines, minimum, dpi, devicePixelRatio)};
    }
    return last.card;
}

namespace {

QImage paintCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
                 double devicePixelRatio)
{
    // Measure on an image of the same resolution as the card. Each line is shaped once, for
    // measuring and drawing both.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(dpi / kMetresPerInch));
    probe.setDotsPerMeterX(dotsPerMetre);
    probe.setDotsPerMeterY(dotsPerMetre);
    struct Placed
    {
        std::unique_ptr<QTextLayout> layout;
        double width = 0;
        double spacing = 0;
    };
    std::vector<Placed> placed;
    placed.reserve(lines.size());
    double widest = 0;
    double height = 0;
    for (const CardLine &line : lines) {
        const QFont font = fontOf(line);
        Placed p;
        p.spacing = QFontMetricsF(font, &probe).lineSpacing();
        if (!line.text.isEmpty()) {
            p.layout = std::make_unique<QTextLayout>(line.text, font, &probe);
            p.layout->beginLayout();
            QTextLine textLine = p.layout->createLine();
            textLine.setPosition(QPointF(0, 0));
            p.layout->endLayout();
            p.width = textLine.horizontalAdvance();
        }
        widest = std::max(widest, p.width);
        height += p.spacing;
        placed.push_back(std::move(p));
    }
    const double perTwip = dpi / kTwipsPerInch;
    const QSize size(
        int(std::ceil(std::max(minimum.width(), widest + 2 * kSideMarginTw * perTwip))),
        int(std::ceil(std::max(minimum.height(), height + kBottomMarginTw * perTwip))));

    QImage card(int(std::ceil(size.width() * devicePixelRatio)),
                int(std::ceil(size.height() * devicePixelRatio)), QImage::Format_RGB32);
    card.setDevicePixelRatio(devicePixelRatio);
    card.setDotsPerMeterX(dotsPerMetre);
    card.setDotsPerMeterY(dotsPerMetre);
    card.fill(kCard);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (placed[i].layout) {
            painter.setPen(QColor(rgb::opaque(lines[i].colour)));
            placed[i].layout->draw(&painter, QPointF((size.width() - placed[i].width) / 2, y));
        }
        y += placed[i].spacing;
    }
    return card;
}

} // namespace

PagePicture pagePicture(const QImage &card)
{
    const QImage pixels = card.convertToFormat(QImage::Format_RGB32);
    const double ratio = card.devicePixelRatio() > 0 ? card.devicePixelRatio() : 1.0;
    const double dpiX
        = card.dotsPerMeterX() > 0 ? card.dotsPerMeterX() * kMetresPerInch : twips::kFallbackDpi;
    const double dpiY
        = card.dotsPerMeterY() > 0 ? card.dotsPerMeterY() * kMetresPerInch : twips::kFallbackDpi;
    PagePicture picture;
    picture.width = pixels.width();
    picture.height = pixels.height();
    // Rows of 32-bit pixels are never padded, so the image's bytes are the picture's.
    picture.pixels
        = QByteArray(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
    picture.widthTw = pixels.width() / ratio / dpiX * kTwipsPerInch;
    picture.heightTw = pixels.height() / ratio / dpiY * kTwipsPerInch;
    return picture;
}
