#include "register/PasswordRules.h"

#include "core/Stato.h"

#include <cmath>

namespace {

constexpr double kDaySeconds = 86400.0;

} // namespace

QString newPasswordRefusal(const QString &first, const QString &second)
{
    if (first.size() < kPasswordMinLength)
        return QStringLiteral("La password deve avere almeno %1 caratteri.")
            .arg(kPasswordMinLength);
    if (first != second)
        return QStringLiteral("Le due password scritte non sono uguali.");
    return {};
}

int passwordWaitLeft(const Stato &s, float now)
{
    if (s.wrongPasswords < kWrongPasswordsBeforeWait)
        return 0;
    double elapsed = double(now) - double(s.passwordWaitFrom);
    if (elapsed < 0)
        elapsed += kDaySeconds;
    const double left = kPasswordWaitSeconds - elapsed;
    return left > 0 ? int(std::ceil(left)) : 0;
}

void passwordRefused(Stato &s, float now)
{
    // Past the fifth, every wrong try in the run waits again: one guess every half minute.
    if (s.wrongPasswords < kWrongPasswordsBeforeWait)
        ++s.wrongPasswords;
    if (s.wrongPasswords >= kWrongPasswordsBeforeWait)
        s.passwordWaitFrom = now;
}

void passwordAccepted(Stato &s)
{
    s.wrongPasswords = 0;
}
