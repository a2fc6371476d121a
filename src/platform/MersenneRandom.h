#pragma once

#include "interfaces/RandomSource.h"

#include <cstdint>
#include <random>

class Clock;

// 64-bit Mersenne Twister. Every re-seed mixes the clock with a counter, so two
// re-seeds within the same clock tick never repeat a draw.
class MersenneRandom final : public RandomSource
{
public:
    explicit MersenneRandom(Clock &clock);
    void reseed() override;
    double next() override;

private:
    Clock &clock_;
    std::mt19937_64 engine_;
    uint64_t reseeds_ = 0;
    uint64_t salt_ = 0;
};
