/*
 * Enforces the teacher's password rules: a minimum length, a matching second typing, and a wait
 * after a run of wrong tries. The wait state lives in Stato: passwordRefused() counts wrong tries
 * and stamps the start of the wait, passwordWaitLeft() reads that stamp against the clock, and
 * passwordAccepted() clears the count. Times are seconds since midnight, so a wait across midnight
 * is carried over by one day.
 */
#include "register/PasswordRules.h"

#include "core/Stato.h"

#include <cmath>

namespace {

// Added to a negative elapsed time, so a wait that starts before midnight keeps counting after it.
constexpr double kDaySeconds = 86400.0;

} // namespace

QString shortPasswordRefusal(const QString &password)
{
    if (password.size() < kPasswordMinLength)
        return QStringLiteral("La password deve avere almeno %1 caratteri.")
            .arg(kPasswordMinLength);
    return {};
}

QString newPasswordRefusal(const QString &first, const QString &second)
{
    if (QString why = shortPasswordRefusal(first); !why.isEmpty())
        return why;
    if (first != second)
        return QStringLiteral("Le due password scritte non sono uguali.");
    return {};
}

QString passwordWaitText(int seconds)
{
    return QStringLiteral("Password sbagliata %1 volte di seguito: aspetta ancora %2 secondi")
        .arg(kWrongPasswordsBeforeWait)
        .arg(seconds);
}

int passwordWaitLeft(const Stato &s, float now)
{
    if (s.wrongPasswords < kWrongPasswordsBeforeWait)
        return 0;
    // Example: wait started at 86390 and now is 10, so elapsed is -86380, plus 86400 gives 20, and
    // 10 seconds are left.
    double elapsed = double(now) - double(s.passwordWaitFrom);
    if (elapsed < 0)
        elapsed += kDaySeconds;
    const double left = kPasswordWaitSeconds - elapsed;
    // Rounds up, so 29.2 seconds left show as 30 and a try is never allowed early.
    return left > 0 ? int(std::ceil(left)) : 0;
}

void passwordRefused(Stato &s, float now)
{
    // Past the fifth, every wrong try in the run waits again: one guess every half minute.
    if (s.wrongPasswords < kWrongPasswordsBeforeWait)
        ++s.wrongPasswords;
    // Stamps the wait start on the fifth refusal and on every later one, since the counter stops
    // at the limit.
    if (s.wrongPasswords >= kWrongPasswordsBeforeWait)
        s.passwordWaitFrom = now;
}

void passwordAccepted(Stato &s)
{
    // Only the count is cleared; the old wait stamp is left in place but is not read while the
    // count is below the limit.
    s.wrongPasswords = 0;
}
