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

const QColor kRed(rgb::opaque(rgb::Red));
const QColor kBlack(rgb::opaque(rgb::Black));
const QColor kCard(rgb::opaque(rgb::LightCyan));

QFont fontOf(const CardLine &line)
{
    QFont font(line.family);
    font.setPointSizeF(line.points);
    font.setBold(line.bold);
    return font;
}

} // namespace

std::vector<CardLine> cardLines(const Stato &s, const QString &date)
{
    const QString arial = QStringLiteral("Arial");
    const CardLine screenFont{{}, QStringLiteral("MS Sans Serif"), 8.25, true, kBlack};
    const CardLine empty12{{}, arial, 12, false, kBlack};
    const CardLine empty12Bold{{}, arial, 12, true, kBlack};
    const CardLine empty20Bold{{}, arial, 20, true, kRed};
    return {
        screenFont,
        screenFont,
        screenFont,
        {QStringLiteral("ATTESTATO DI MERITO"), arial, 20, true, kRed},
        {QStringLiteral("rilasciato a"), arial, 12, false, kBlack},
        empty12,
        {s.nomeAlunno, arial, 20, true, kRed},
        empty20Bold,
        empty20Bold,
        {QStringLiteral("per aver eseguito"), arial, 12, false, kBlack},
        empty12,
        empty12Bold,
        empty12Bold,
        {s.testoObiettivo, arial, 12, true, kBlack},
        empty12Bold,
        {s.testoLivello, arial, 12, true, kBlack},
        empty12Bold,
        {QStringLiteral("con la valutazione di"), arial, 12, false, kBlack},
        empty12,
        {s.valutazione, arial, 14, true, kRed},
        {{}, arial, 14, true, kRed},
        {QStringLiteral("con %1 risposte esatte su %2 richieste")
             .arg(s.esatteValutazione)
             .arg(s.numOperazioni),
         arial, 12, false, kBlack},
        empty12,
        empty12,
        {QStringLiteral("Data  ") + date, arial, 12, false, kBlack},
    };
}

QImage drawCard(const std::vector<CardLine> &lines, QSizeF minimum, double dpi,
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
            painter.setPen(lines[i].color);
            placed[i].layout->draw(&painter, QPointF((size.width() - placed[i].width) / 2, y));
        }
        y += placed[i].spacing;
    }
    return card;
}
