/*
 * Fills the class table with one row per pupil, in the order of table.rows. Column 0 holds the
 * name and each later column holds one objective. A practised objective's cell shows its count and
 * latest grade on that grade's colour. The objective columns stretch to share the width, while the
 * name column is fixed and sized by fitColumns, and rows grow to fit wrapped text. A cell click is
 * re-emitted as pupilPressed, with the column turned into an objective number.
 */
#include "screens/register/ClassTableView.h"

#include "screens/common/Palette.h"
#include "screens/common/TableFit.h"

#include <QHeaderView>

namespace {

// The titles follow columnOf: "Alunno" at column 0, then "Obiettivo 1" up to "Obiettivo
// kObjectives".
QStringList columnTitles()
{
    QStringList titles{QStringLiteral("Alunno")};
    for (int o = 1; o <= ClassTableView::kObjectives; ++o)
        titles << QStringLiteral("Obiettivo %1").arg(o);
    return titles;
}

} // namespace

ClassTableView::ClassTableView(QWidget *parent)
    : PracticeTable(parent, QStringLiteral("grdClasse"),
                    QStringLiteral("Esercitazioni della classe"), columnTitles())
{
    // Every objective in sight: the names take what they need, the objectives share the rest,
    // a long grade going on to a second line.
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Stretch applies to every section first; this line then exempts the name column, so the width
    // set in fitColumns holds.
    horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The objective of a cell is its column's; the name's is 0.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit pupilPressed(row, column - kNameColumn); });
}

void ClassTableView::showTable(const ClassTable &table)
{
    // Clearing to zero rows first drops every previous item, so an unreadable table shows empty
    // rather than stale.
    setRowCount(0);
    if (table.unreadable)
        return;
    setRowCount(int(table.rows.size()));
    for (int r = 0; r < table.rows.size(); ++r) {
        const ClassRow &row = table.rows[r];
        setItem(r, kNameColumn,
                cell(row.pupil.inClass ? row.pupil.name
                                       : row.pupil.name + QStringLiteral(" (non più in classe)"),
                     Qt::AlignLeft | Qt::AlignVCenter));
        for (int o = 1; o <= kObjectives; ++o) {
            // Objective o is at index o-1 of the row's array and in column o. For example,
            // objective 1 is read from index 0 and goes in column 1.
            const ObjectiveSummary &summary = row.objectives[size_t(o - 1)];
            // An objective that was never practised gets an empty cell, with no colour and no
            // tooltip.
            if (summary.practices == 0) {
                setItem(r, columnOf(o), cell({}));
                continue;
            }
            auto *it
                = cell(QStringLiteral("%1 · %2").arg(summary.practices).arg(summary.latestGrade));
            // The cell's font is the table's font made plain at 9 points, so the count and grade
            // fit a narrow column.
            QFont plain = font();
            plain.setBold(false);
            plain.setPointSizeF(9);
            it->setFont(plain);
            it->setBackground(gradeColour(summary.latestGrade));
            it->setForeground(QColor(rgb::opaque(rgb::Black)));
            it->setToolTip(
                QStringLiteral("%1 esercitazioni; l'ultima: %2. Premi per vederle con il "
                               "grafico di questo obiettivo.")
                    .arg(summary.practices)
                    .arg(summary.latestGrade));
            setItem(r, columnOf(o), it);
        }
    }
    fitColumns();
}

void ClassTableView::fitColumns()
{
    // The width is set only while the table is visible within its window; FrmRegistro calls this
    // again after each resize. For example, with 1000 pixels of room the names get at most 200,
    // even when the longest name needs more.
    if (isVisibleTo(window()))
        setColumnWidth(kNameColumn,
                       std::min(tableFit::widestText(this, kNameColumn), tableFit::room(this) / 5));
}
