/*
 * Reads local seconds since midnight, an Italian date and the current time, re-asking the zone
 * offset at most once a minute.
 */
#pragma once

#include "interfaces/Clock.h"

#include <chrono>

class SystemClock final : public Clock
{
public:
    float secondsSinceMidnight() override;
    QString shortDate() override;
    QDateTime currentDateTime() override;

private:
    bool offsetValid_ = false;
    int offsetSeconds_ = 0;
    /* The offset is asked again when this is over a minute old or lies ahead of now. */
    std::chrono::system_clock::time_point offsetTakenAt_;
};
