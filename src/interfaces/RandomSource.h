#pragma once

#include <cstdint>
#include <random>

class Clock;

// Uniform fractions in [0, 1), re-seedable from the clock.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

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

// draw(k, b) = floor(r * k) + b, the mapping every generator uses.
int draw(RandomSource &random, int k, int b);
