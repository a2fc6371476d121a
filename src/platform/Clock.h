#pragma once

#include <QString>

// Time of day and today's date, as the screens and generators read them.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual float secondsSinceMidnight() = 0;
    // Today's date in the system's short date format.
    virtual QString shortDate() = 0;
};

class SystemClock final : public Clock
{
public:
    float secondsSinceMidnight() override;
    QString shortDate() override;
};
