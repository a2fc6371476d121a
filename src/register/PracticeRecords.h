#pragma once

#include "register/RegisterTypes.h"

#include <QDateTime>
#include <QString>

class Clock;
class ClassRegister;
struct Stato;

// What the class register keeps of a practice, composed from the shared state as the practice
// ends, and the rule of when a practice is recorded.

// The objective (1..6) whose pattern range is in force; 0 when none is.
int objectiveOf(const Stato &s);

// The record of the practice the state holds, ending at `ended`.
PracticeRecord practiceRecord(const Stato &s, const QDateTime &ended, bool completed);

// Records every practice of a pupil chosen in "Chi sei?" once, when it ends: after its last
// exercise as completed, or when it is left with at least one answer judged as not completed.
// A guest's practice, or any practice without a register, is not recorded.
class PracticeRecorder
{
public:
    PracticeRecorder(ClassRegister &classRegister, Clock &clock);

    // The last exercise of the practice is finished.
    void ended(const Stato &s);
    // The practice is left before its end: "Ricomincia", the practice screen closed, the
    // program's end.
    void left(const Stato &s);

private:
    void record(const Stato &s, bool completed);

    ClassRegister &register_;
    Clock &clock_;
    // The practice last recorded: it is not recorded again.
    QString recordedId_;
};
