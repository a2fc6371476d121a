/*
 * Draws a picture of a sample sheet: a white page with a border, split into four columns and two
 * rows of blocks, each drawn by drawBlock with a heading, ten lines of five boxes and four
 * operation buttons. sampleSheetPicture sizes the blocks from the requested pixel size. It keeps
 * the finished pixmap in QPixmapCache under a key built from that size, so a later call at the
 * same size returns the kept copy unless the cache has dropped it.
 */
#include "screens/worksheets/SampleSheetPicture.h"

#include "screens/common/Palette.h"

#include <QPainter>
#include <QPixmapCache>

namespace {

QColor colour(int value)
{
    return QColor(rgb::opaque(value));
}

constexpr int kColumns = 4;
constexpr int kBlockRows = 2;
constexpr int kLines = 10;
constexpr int kBoxesPerLine = 5;

// One exercise block: its heading, ten lines of five boxes and the four operation buttons.
void drawBlock(QPainter &p, const QRectF &block, int number)
{
    p.setPen(QPen(colour(rgb::Navy), 1));
    p.setBrush(colour(rgb::LightOrange));
    p.drawRect(block);

    // The block is fourteen units tall: heading 1.2, lines from 1.3 to 11.05, buttons from 11.7 to
    // 13.3. A block 280 pixels high gives a unit of 20.
    const double unit = block.height() / 14.0;
    QFont heading(QStringLiteral("Arial"));
    // Keeps the heading at least 6 pixels high in small pictures, where unit * 0.7 would round
    // down to nearly nothing.
    heading.setPixelSize(std::max(6, int(unit * 0.7)));
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(colour(rgb::DarkRed));
    p.drawText(QRectF(block.left(), block.top(), block.width(), unit * 1.2), Qt::AlignCenter,
               QStringLiteral("Es. n.%1").arg(number));

    // Ten lines of boxes: number, sign, number, "=", result.
    const double margin = block.width() * 0.06;
    const double gap = block.width() * 0.03;
    // Example: a block 200 wide gives margin 12 and gap 6, so each box is (200 - 24 - 24) / 5 =
    // 30.4 wide.
    const double boxWidth
        = (block.width() - 2 * margin - (kBoxesPerLine - 1) * gap) / kBoxesPerLine;
    p.setPen(QPen(colour(0x808080), 1));
    p.setBrush(Qt::white);
    for (int line = 0; line < kLines; ++line) {
        const double top = block.top() + unit * (1.3 + line);
        for (int box = 0; box < kBoxesPerLine; ++box)
            p.drawRect(
                QRectF(block.left() + margin + box * (boxWidth + gap), top, boxWidth, unit * 0.75));
    }

    // The four buttons under the lines.
    const QString signs[]
        = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral(":")};
    // With the same 200-wide block: (200 - 24 - 18) / 4 = 39.5 per button, filling the width the
    // boxes use.
    const double buttonWidth = (block.width() - 2 * margin - 3 * gap) / 4;
    QFont sign(QStringLiteral("Arial"));
    sign.setPixelSize(std::max(6, int(unit * 0.8)));
    sign.setBold(true);
    p.setFont(sign);
    for (int i = 0; i < 4; ++i) {
        const QRectF button(block.left() + margin + i * (buttonWidth + gap),
                            block.top() + unit * 11.7, buttonWidth, unit * 1.6);
        p.setPen(QPen(colour(rgb::Navy), 1));
        p.setBrush(colour(rgb::Orange));
        p.drawRect(button);
        p.setPen(Qt::black);
        p.drawText(button, Qt::AlignCenter, signs[i]);
    }
}

} // namespace

QPixmap sampleSheetPicture(QSize size)
{
    // The picture never changes: it is drawn once and kept in Qt's pixmap store (which goes
    // with the application), not on every opening of the screen.
    const QString key
        = QStringLiteral("operazioni-sample-sheet-%1x%2").arg(size.width()).arg(size.height());
    // The key holds width and height, so each size is drawn and kept separately.
    if (QPixmap kept; QPixmapCache::find(key, &kept))
        return kept;
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The sheet: a white page with a thin border.
    p.setPen(QPen(colour(rgb::Navy), 2));
    p.setBrush(Qt::NoBrush);
    // Inset by one pixel so the 2-pixel pen stays inside the pixmap.
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));

    // Example at width 800: pad 20 and cellWidth 195, so column 0 spans x 20 to 195 and column 3
    // spans 605 to 780, leaving 20 at the right edge.
    const double pad = size.width() * 0.025;
    const double cellWidth = (size.width() - pad) / kColumns;
    const double cellHeight = (size.height() - pad) / kBlockRows;
    for (int r = 0; r < kBlockRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRectF block(pad + c * cellWidth, pad + r * cellHeight, cellWidth - pad,
                               cellHeight - pad);
            // Numbers 1-4 go on the top row and 5-8 on the bottom row.
            drawBlock(p, block, r * kColumns + c + 1);
        }
    }
    // Painting ends before the pixmap is stored in the cache and returned.
    p.end();
    QPixmapCache::insert(key, picture);
    return picture;
}
