#pragma once

#include "interfaces/Clock.h"

#include <chrono>

class QLocale;

// The format of a printed date under `locale`: day, month and four-digit year, two digits for
// day and month, in the order and with the separators of the locale's short date format;
// dd/MM/yyyy under the C (POSIX) locale, whose own short format is English.
QString printedDateFormat(const QLocale &locale);

class SystemClock final : public Clock
{
public:
    float secondsSinceMidnight() override;
    QString shortDate() override;

private:
    bool offsetValid_ = false;
    int offsetSeconds_ = 0;
    std::chrono::system_clock::time_point offsetTakenAt_;
};
