#pragma once

#include <QString>

// Time of day and today's date, as the screens and generators read them.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual float secondsSinceMidnight() = 0;
    // Today's date as it is printed: dd/MM/yyyy, whatever the system's locale.
    virtual QString shortDate() = 0;
};
