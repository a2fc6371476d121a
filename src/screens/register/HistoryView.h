#pragma once

#include "register/RegisterTypes.h"
#include "screens/register/PracticeTable.h"

// A pupil's practices, newest first, a row each: when, what, how it went.
class HistoryView : public PracticeTable
{
    Q_OBJECT
public:
    enum Column {
        DateColumn,
        StartColumn,
        ObjectiveColumn,
        LevelColumn,
        OperationsColumn,
        ExercisesColumn,
        RightColumn,
        HelpsColumn,
        InterventionsColumn,
        TimeColumn,
        GradeColumn,
        CompletedColumn,
        ColumnCount
    };

    explicit HistoryView(QWidget *parent);

    // The practices of `history`; none where it could not be read.
    void showHistory(const PupilHistory &history);
    // Every column as wide as its texts but the operation set's, which takes the room left and
    // goes on to further lines where its title is longer: a history reads whole without a
    // sideways scroll, down to the smallest window. Only while the table is in sight.
    void fitColumns();

signals:
    // A press on the practice on row `row`.
    void practicePressed(int row);
};
