#pragma once

#include "register/RegisterTypes.h"
#include "screens/register/PracticeTable.h"

#include <tuple>

// The class at a glance: a row per pupil (those in the class by name, then those no longer in
// it), and for each objective the practices counted with the newest one's grade, in its colour.
class ClassTableView : public PracticeTable
{
    Q_OBJECT
public:
    static constexpr int kObjectives = int(std::tuple_size_v<decltype(ClassRow::objectives)>);
    // The names' column; the objectives follow it, from the first.
    static constexpr int kNameColumn = 0;
    static constexpr int columnOf(int objective) { return kNameColumn + objective; }

    explicit ClassTableView(QWidget *parent);

    // The rows of `table`; none where it could not be read.
    void showTable(const ClassTable &table);
    // The names as wide as the longest, at most a fifth of the table (a longer one wraps); the
    // objectives share the rest. Only while the table is in sight.
    void fitColumns();

signals:
    // A press on the row of the pupil `row`: on an objective's cell, that objective; on the
    // name, 0.
    void pupilPressed(int row, int objective);
};
