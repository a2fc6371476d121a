#include "platform/SystemClock.h"

#include <QDate>
#include <QDateTime>

#include <chrono>
#include <cmath>

float SystemClock::secondsSinceMidnight()
{
    // Asking the time zone for every reading costs microseconds, and the generators read the
    // clock before every draw: the local offset is taken again only once a minute.
    using namespace std::chrono;
    const auto now = system_clock::now();
    if (!offsetValid_ || now - offsetTakenAt_ > minutes(1) || now < offsetTakenAt_) {
        offsetSeconds_ = QDateTime::currentDateTime().offsetFromUtc();
        offsetTakenAt_ = now;
        offsetValid_ = true;
    }
    const double utc = double(duration_cast<microseconds>(now.time_since_epoch()).count()) / 1e6;
    const double local = std::fmod(utc + offsetSeconds_, 86400.0);
    return float(local < 0 ? local + 86400.0 : local);
}

QString SystemClock::shortDate()
{
    // The program is Italian: its papers carry Italian dates whatever the system's locale.
    // QDate::toString(format) spells with the C locale, so the digits are never localized either.
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QDateTime SystemClock::currentDateTime()
{
    return QDateTime::currentDateTime();
}
