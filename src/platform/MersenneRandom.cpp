#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <chrono>
#include <cmath>
#include <cstring>

MersenneRandom::MersenneRandom(Clock &clock)
    : clock_(clock)
{
    reseed();
}

void MersenneRandom::reseed()
{
    const float now = clock_.secondsSinceMidnight();
    uint32_t bits = 0;
    std::memcpy(&bits, &now, sizeof bits);
    const auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{bits, uint32_t(++reseeds_), uint32_t(reseeds_ >> 32), uint32_t(ticks),
                      uint32_t(ticks >> 32)};
    engine_.seed(seq);
}

double MersenneRandom::next()
{
    // 53 random bits give every double in [0, 1) on the grid 2^-53.
    return double(engine_() >> 11) * 0x1.0p-53;
}

int draw(RandomSource &random, int k, int b)
{
    return int(std::floor(random.next() * k)) + b;
}
