#pragma once

#include <QString>

#include <chrono>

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
