#pragma once

#include <QString>

// Time of day and today's date, as the screens and generators read them.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual float secondsSinceMidnight() = 0;
    // Today's date as printed: day, month and four-digit year, in the system's order.
    virtual QString shortDate() = 0;
};
