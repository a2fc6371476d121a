/*
 * Sizes a table's columns and rows to its item texts, measured with the table's font. room and
 * padding give the shared width and the space around each text; fitWrapping uses both, setting the
 * fixed columns first so the wrapping column can take what they leave, then setting each row's
 * height from that column's final width.
 */
#include "screens/common/TableFit.h"

#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace tableFit {

int room(const QTableWidget *table)
{
    return table->contentsRect().width()
        - table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

int padding(const QTableWidget *table)
{
    // Twice the style's focus-frame margin plus one, plus 4: a margin of 2 gives 2 * (2 + 1) + 4 =
    // 10 pixels.
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
}

int widestText(const QTableWidget *table, int column)
{
    // Starting from the header's hint keeps the title whole; cells without an item are skipped.
    int widest = table->horizontalHeader()->sectionSizeHint(column);
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < table->rowCount(); ++r) {
        if (const QTableWidgetItem *it = table->item(r, column))
            widest = std::max(widest, metrics.horizontalAdvance(it->text()) + padding(table));
    }
    return widest;
}

void fitWrapping(QTableWidget *table, int wrapping)
{
    const QFontMetrics metrics(table->font());
    const int pad = padding(table);
    // Widths by text, so a text repeated down many rows is measured once.
    QHash<QString, int> measured;
    const auto widthOf = [&](const QString &text) {
        auto found = measured.constFind(text);
        if (found == measured.constEnd())
            found = measured.insert(text, metrics.horizontalAdvance(text));
        return *found;
    };
    const int columns = table->columnCount();
    std::vector<int> widths(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c)
        widths[std::size_t(c)] = table->horizontalHeader()->sectionSizeHint(c);
    int longestWord = 0;
    // The wrapping column's texts go into a set, so each distinct one is split into words and
    // measured once.
    QSet<QString> wrapped;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            // Unlike widestText, this dereferences item() unchecked.
            const QString text = table->item(r, c)->text();
            if (c == wrapping) {
                wrapped.insert(text);
                continue;
            }
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], widthOf(text) + pad);
        }
    }
    for (const QString &text : std::as_const(wrapped)) {
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        for (const QString &word : words)
            longestWord = std::max(longestWord, widthOf(word));
    }
    int others = 0;
    for (int c = 0; c < columns; ++c) {
        if (c != wrapping) {
            table->setColumnWidth(c, widths[std::size_t(c)]);
            others += widths[std::size_t(c)];
        }
    }
    // For example, room 600, other columns 450, longest word 80 with padding 10, title 60:
    // max(150, 90, 60) = 150.
    const int wrappingWidth
        = std::max({room(table) - others, longestWord + pad, widths[std::size_t(wrapping)]});
    table->setColumnWidth(wrapping, wrappingWidth);

    // A row as high as its wrapped text's lines.
    const int oneLine = table->verticalHeader()->defaultSectionSize();
    QHash<QString, int> heights;
    for (const QString &text : std::as_const(wrapped)) {
        // The near-unbounded height lets the text wrap freely; its height divided by the line
        // spacing gives the line count, and max(1, ...) avoids dividing by zero.
        const int lines
            = metrics
                  .boundingRect(QRect(0, 0, wrappingWidth - pad, 1 << 20), Qt::TextWordWrap, text)
                  .height()
            / std::max(1, metrics.lineSpacing());
        heights.insert(text, std::max(oneLine, lines * metrics.lineSpacing() + pad));
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        const int height = heights.value(table->item(r, wrapping)->text(), oneLine);
        if (table->rowHeight(r) != height)
            table->setRowHeight(r, height);
    }
}

} // namespace tableFit
