/*
 * Fills a read-only table with one row per practice of a pupil's history and reports a press on
 * any cell as a press on that cell's row. Titles and cells are both placed by Column index, so
 * each text stays under its title whatever the enum's order. showHistory empties and refills the
 * table, then calls fitColumns, which sizes the columns only while the table can be seen in its
 * window.
 */
#include "screens/register/HistoryView.h"

#include "register/PracticeFields.h"
#include "screens/common/TableFit.h"

#include <array>

namespace {

QStringList columnTitles()
{
    // ColumnCount sizes the array, so a column added to the enum but left unset here gets an empty
    // title.
    std::array<QString, HistoryView::ColumnCount> titles;
    titles[HistoryView::DateColumn] = QStringLiteral("Data");
    titles[HistoryView::StartColumn] = QStringLiteral("Ora");
    titles[HistoryView::ObjectiveColumn] = QStringLiteral("Ob.");
    titles[HistoryView::LevelColumn] = QStringLiteral("Liv.");
    titles[HistoryView::OperationsColumn] = QStringLiteral("Operazioni");
    titles[HistoryView::ExercisesColumn] = QStringLiteral("Esercizi");
    titles[HistoryView::RightColumn] = QStringLiteral("Esatte");
    titles[HistoryView::HelpsColumn] = QStringLiteral("Aiuti");
    titles[HistoryView::InterventionsColumn] = QStringLiteral("Interventi");
    titles[HistoryView::TimeColumn] = QStringLiteral("Tempo");
    titles[HistoryView::GradeColumn] = QStringLiteral("Giudizio");
    titles[HistoryView::CompletedColumn] = QStringLiteral("Completata");
    return QStringList(titles.begin(), titles.end());
}

} // namespace

HistoryView::HistoryView(QWidget *parent)
    : PracticeTable(parent, QStringLiteral("grdStoria"),
                    QStringLiteral("Esercitazioni dell'alunno"), columnTitles())
{
    // A long operation set goes on to a second line (see fitColumns()).
    setWordWrap(true);
    // The pressed column is dropped. Any cell stands for its row, and rows follow the order of the
    // history's practices.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int) { emit practicePressed(row); });
}

void HistoryView::showHistory(const PupilHistory &history)
{
    // Emptying first means an unreadable history leaves a blank table, not the previous pupil's
    // rows.
    setRowCount(0);
    if (history.unreadable)
        return;
    const QList<PracticeRecord> &practices = history.practices;
    setRowCount(int(practices.size()));
    for (int r = 0; r < practices.size(); ++r) {
        const PracticeRecord &p = practices[r];
        const PracticeFields f = practiceFields(p);
        std::array<QString, ColumnCount> cells;
        cells[DateColumn] = f.date;
        cells[StartColumn] = f.started;
        cells[ObjectiveColumn] = f.objective;
        cells[LevelColumn] = f.level;
        cells[OperationsColumn] = f.operations;
        cells[ExercisesColumn] = f.exercises;
        cells[RightColumn] = f.right;
        cells[HelpsColumn] = f.helps;
        cells[InterventionsColumn] = f.interventions;
        // With no recorded total time, the seconds are shown with " s" after them, so "95" becomes
        // "95 s". Otherwise the recorded text is shown as it is.
        cells[TimeColumn] = p.totalTime.isEmpty() ? f.seconds + QStringLiteral(" s") : p.totalTime;
        cells[GradeColumn] = f.grade;
        cells[CompletedColumn] = f.completed;
        for (int c = 0; c < ColumnCount; ++c)
            setItem(r, c, cell(cells[std::size_t(c)]));
        // The tooltip holds the whole operation set for when the cell shows only part of it.
        item(r, OperationsColumn)->setToolTip(cells[OperationsColumn]);
        item(r, GradeColumn)->setBackground(gradeColour(p.grade));
    }
    fitColumns();
}

void HistoryView::fitColumns()
{
    // While the table is hidden in its window the columns are left as they were, so fitColumns has
    // to be called again once it shows.
    if (isVisibleTo(window()))
        tableFit::fitWrapping(this, OperationsColumn);
}
