#pragma once

#include <QString>

struct Stato;

// The teacher's password of the register screen: how long it must be, and the wait after a run
// of wrong tries, which keeps a pupil from guessing it at the keyboard.

inline constexpr int kPasswordMinLength = 6;
// After this many wrong tries in a row the screen waits before the next.
inline constexpr int kWrongPasswordsBeforeWait = 5;
inline constexpr int kPasswordWaitSeconds = 30;

// Why `password` is too short to be the teacher's; empty when it is long enough. The register
// refuses to keep a short one whatever screen chose it.
QString shortPasswordRefusal(const QString &password);
// Why a new password typed as `first` and then `second` is refused; empty when it is taken.
QString newPasswordRefusal(const QString &first, const QString &second);
// What a screen says while a run of wrong tries waits, `seconds` left; the screen ends it.
QString passwordWaitText(int seconds);

// Whole seconds to wait, at `now` (seconds since midnight), before the next try; 0 when a try may
// be made. A wait that runs past midnight counts on.
int passwordWaitLeft(const Stato &s, float now);
// A wrong try at `now`: the fifth in a row, and every one after it, starts the wait.
void passwordRefused(Stato &s, float now);
// A right try: the run of wrong ones is over.
void passwordAccepted(Stato &s);
