#pragma once

class QTableWidget;

// Columns and rows of a table sized to its texts, so that a table reads whole without a sideways
// scroll. Each distinct text is measured once: dates, numbers and names repeat down a long table.
namespace tableFit {

// The width the columns may share: the table's inside, less the scroll bar a long table shows.
int room(const QTableWidget *table);
// What an item's delegate draws around its text.
int padding(const QTableWidget *table);
// The width of `column`'s widest text, its title's included.
int widestText(const QTableWidget *table, int column);
// Every column as wide as its widest text, but `wrapping`, which takes the room left (never
// less than its longest word or its title) and goes on to further lines; every row as high as
// its text in `wrapping` needs. Every cell must hold an item.
void fitWrapping(QTableWidget *table, int wrapping);

} // namespace tableFit
