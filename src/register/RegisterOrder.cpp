/*
 * Orders the register's pupils and practices the same way in every store and builds the class
 * table from them. classTableOf sorts pupils by name, splits them into present and former, and
 * maps each pupil's id to a row. Each practice is then counted in its cell, and the cell takes its
 * grade from whichever practice startedBefore ranks newest.
 */
#include "register/RegisterOrder.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <vector>

void sortByName(QList<Pupil> &pupils)
{
    // Italian whatever the system's language: the class is read the same on every computer.
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort, so names the collator ranks equal keep the order they came in.
    std::stable_sort(pupils.begin(), pupils.end(), [&collator](const Pupil &a, const Pupil &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

bool startedBefore(const PracticeRecord &a, const PracticeRecord &b)
{
    if (a.started != b.started)
        return a.started < b.started;
    // The tie-break compares the id strings as text.
    return a.id < b.id;
}

namespace {

// The number of cells per row, taken from the array's type so the two can never disagree.
constexpr std::size_t kObjectives = std::tuple_size_v<decltype(ClassRow::objectives)>;

} // namespace

ClassTable classTableOf(QList<Pupil> pupils, const QList<PracticeRecord> &practices)
{
    sortByName(pupils);
    // The partition is stable, so each group stays in name order.
    std::stable_partition(pupils.begin(), pupils.end(), [](const Pupil &p) { return p.inClass; });
    ClassTable table;
    table.rows.reserve(pupils.size());
    // Maps a pupil's id to the index of that pupil's row.
    QHash<qint64, qsizetype> rowOf;
    for (const Pupil &p : std::as_const(pupils)) {
        rowOf.insert(p.id, table.rows.size());
        table.rows << ClassRow{p, {}};
    }
    // The newest practice of each cell so far, whose grade the cell shows.
    std::vector<std::array<const PracticeRecord *, kObjectives>> newest(std::size_t(pupils.size()));
    for (const PracticeRecord &practice : practices) {
        const auto row = rowOf.constFind(practice.pupilId);
        const auto objective = std::size_t(practice.objective - 1); // wraps when below 1
        if (row == rowOf.cend() || objective >= kObjectives)
            continue;
        ObjectiveSummary &cell = table.rows[*row].objectives[objective];
        // Every practice is counted, whichever is newest; only the grade follows the newest.
        ++cell.practices;
        const PracticeRecord *&latest = newest[std::size_t(*row)][objective];
        // The first practice in a cell always takes it; a later one takes it only if it started
        // after, so the outcome does not depend on the order of `practices`.
        if (!latest || startedBefore(*latest, practice)) {
            latest = &practice;
            cell.latestGrade = practice.grade;
        }
    }
    return table;
}
