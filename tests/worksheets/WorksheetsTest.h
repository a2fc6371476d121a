#pragma once

#include "core/Stato.h"
#include "support/Dotted.h"
#include "support/Fakes.h"
#include "worksheets/WorksheetBuilder.h"

#include <QObject>
#include <QtTest>

enum class SheetOp { Add, Sub, Mul, Div };

// Builds one line of `op` in slot rigaCorrente.
void buildLine(worksheets::WorksheetBuilder &builder, SheetOp op);

// A fresh state and builder over a scripted random source.
struct ScriptedSheet
{
    Stato s;
    ScriptedRandom random;
    worksheets::WorksheetBuilder builder{s, random};

    // Builds one line of `op` into slot 7 from the operands a, b and scarto at `livello`,
    // pattern caso (ignored by the division), over the objective range 1..12.
    void build(SheetOp op, int livello, int caso, int a, int b, int scarto);
    QString pupil() const { return s.schedaAlunni[7]; }
    QString teacher() const { return s.schedaDocenti[7]; }
};

// Empty when the line pair is sound: read from its text alone, the pupil's line is a
// one-line exercise of non-negative numbers in two-character fields with one dot, and the
// teacher's line is that line, seven blanks and a seven-character answer that completes it
// (a number that makes the equality true, or the relation sign that holds).
QString sheetLineProblem(const QString &pupil, const QString &teacher);

// The numbers the pupil's line shows, left to right.
QList<int> numbersShown(const QString &pupil);

class TestWorksheets : public QObject
{
    Q_OBJECT

private slots:
    // Line texts with scripted draws
    void numberField_data();
    void numberField();
    void answerParts();
    void lines_data();
    void lines();
    void workedTeacherLines_data();
    void workedTeacherLines();
    void compareNumberNeverNegative_data();
    void compareNumberNeverNegative();
    void lineLeavesItsValues();
    void noObjectiveOrLevelBuildsEmptyLines_data();
    void noObjectiveOrLevelBuildsEmptyLines();
    void slotOutsideSheetIsNotStored();
    void rigaSchedaChoosesAndSetsSix_data();
    void rigaSchedaChoosesAndSetsSix();
    void stuckSourceStillEnds_data();
    void stuckSourceStillEnds();

    // The real random source
    void operandsStayWithinLevels_data();
    void operandsStayWithinLevels();
    void smallLevelsReachEveryTriple_data();
    void smallLevelsReachEveryTriple();
    void patternsFollowTheObjective_data();
    void patternsFollowTheObjective();

    // The sheet file
    void fillButtons_data();
    void fillButtons();
    void fillReplacesOnlyItsExercise();
    void emptyGridBytes();
    void handTypedRowAtItsColumn();
    void buttonGridsRoundTrip();
    void badInputs_data();
    void badInputs();
    void loadKeepsRowsBeforeTheStop();
    void arbitraryBytesNeverBreakTheParser();
    void unreadableRows_data();
    void unreadableRows();
};
