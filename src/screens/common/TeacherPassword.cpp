/*
 * Asks for the teacher's password through the Questions service and has the class register check
 * it, possibly later. Each result is recorded in the shared state with the clock's time, so
 * waitLeft reflects wrong tries made from any screen.
 */
#include "screens/common/TeacherPassword.h"

#include "interfaces/Clock.h"
#include "interfaces/Questions.h"
#include "register/ClassRegister.h"
#include "register/PasswordRules.h"
#include "screens/common/Program.h"

TeacherPassword::TeacherPassword(Program &program)
    : program_(program)
{ }

int TeacherPassword::waitLeft() const
{
    return passwordWaitLeft(program_.stato(), program_.services().clock.secondsSinceMidnight());
}

void TeacherPassword::ask(Asking asking, QObject *context, std::function<void(Answer)> answered)
{
    const QString question = QStringLiteral("Scrivi la password dell'insegnante.");
    const auto typed = program_.services().questions.password(
        asking == Asking::Again ? QStringLiteral("Password sbagliata. ") + question : question);
    if (!typed) {
        answered(Answer::Cancelled);
        return;
    }
    // Stays true from here until the register calls back with its verdict.
    checking_ = true;
    program_.services().classRegister.checkPassword(
        *typed, context, [this, answered = std::move(answered)](bool right) {
            checking_ = false;
            if (right)
                passwordAccepted(program_.stato());
            else
                passwordRefused(program_.stato(), program_.services().clock.secondsSinceMidnight());
            answered(right ? Answer::Right : Answer::Wrong);
        });
}
