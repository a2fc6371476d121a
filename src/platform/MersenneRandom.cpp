#include "platform/MersenneRandom.h"

#include "interfaces/Clock.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <random>

namespace {

// SplitMix64's finaliser: spreads every bit of its input over the whole word.
uint64_t mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

MersenneRandom::MersenneRandom(Clock &clock)
    : clock_(clock)
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
    reseed();
}

void MersenneRandom::reseed()
{
    // Re-seeding the whole twister state costs microseconds and a generator may re-seed before
    // every attempt; instead the clock, a counter and a fine tick are mixed into a salt that
    // every following output is XOR-ed with. The twister keeps running, so two re-seeds in the
    // same clock tick never repeat a draw, and XOR with a constant keeps outputs uniform.
    const float now = clock_.secondsSinceMidnight();
    uint32_t bits = 0;
    std::memcpy(&bits, &now, sizeof bits);
    const auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    salt_ = mix(bits ^ mix(++reseeds_ ^ mix(ticks)));
}

double MersenneRandom::next()
{
    // 53 random bits give every double in [0, 1) on the grid 2^-53.
    return double((engine_() ^ salt_) >> 11) * 0x1.0p-53;
}
