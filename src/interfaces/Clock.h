#pragma once

#include <QDateTime>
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
    // The date and time now, for the records of the class register.
    virtual QDateTime currentDateTime() = 0;
};
