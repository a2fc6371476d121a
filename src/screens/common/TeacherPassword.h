#pragma once

#include <functional>

class Program;
class QObject;

// The teacher's password wherever a screen asks for it: the question, the register's check, and
// the run of wrong tries counted in the shared state, so that the wait after a run holds on every
// screen that asks and across openings.
class TeacherPassword
{
public:
    enum class Answer { Right, Wrong, Cancelled };
    // Asked for the first time, or again straight after a wrong try.
    enum class Asking { First, Again };

    explicit TeacherPassword(Program &program);

    // Seconds before the next try may be made (see passwordWaitLeft); 0 when it may be made now.
    int waitLeft() const;
    // Asks for the password. A closed box answers Cancelled at once; a typed password is checked
    // by the register, the try counted, and Right or Wrong comes later on `context`, the screen
    // that holds this gate.
    void ask(Asking asking, QObject *context, std::function<void(Answer)> answered);
    // Whether the register is checking a typed password.
    bool checking() const { return checking_; }

private:
    Program &program_;
    bool checking_ = false;
};
