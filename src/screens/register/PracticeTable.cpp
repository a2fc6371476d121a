/*
 * Sets up the look and behaviour shared by the register's tables and gives subclasses two helpers.
 * cell builds a table item, and gradeColour turns a recorded grade word into a cell colour.
 */
#include "screens/register/PracticeTable.h"

#include "results/Grades.h"
#include "screens/common/Palette.h"

#include <QHeaderView>

PracticeTable::PracticeTable(QWidget *parent, const QString &name, const QString &accessibleName,
                             const QStringList &columns)
    : QTableWidget(0, int(columns.size()), parent)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setHorizontalHeaderLabels(columns);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Wrapping is off by default. HistoryView turns it back on after this constructor runs.
    setWordWrap(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(true);
    setFont(font);
    horizontalHeader()->setFont(font);
    // Colours by palette: a style sheet would make the table restyle itself as it opens.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(rgb::opaque(rgb::White)));
    colours.setColor(QPalette::Text, QColor(rgb::opaque(rgb::Navy)));
    setPalette(colours);
}

QTableWidgetItem *PracticeTable::cell(const QString &text, Qt::Alignment align)
{
    // The item is returned unowned, and setItem hands it to the table.
    auto *it = new QTableWidgetItem(text);
    it->setTextAlignment(align);
    return it;
}

QColor PracticeTable::gradeColour(const QString &word)
{
    // A word gradeNamed does not recognise takes the colour of the grade for mark 0.
    return QColor(rgb::opaque(gradeNamed(word).value_or(gradeOfMark(0)).colour));
}
