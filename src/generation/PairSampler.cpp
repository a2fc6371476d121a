#include "generation/PairSampler.h"

namespace generation {

int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int ceilDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) == (b < 0))) ? q + 1 : q;
}

Spans ProductAtMostMaxRule::secondSpans(int a) const
{
    if (a == 1)
        return {};
    Span accepted{min, max};
    if (a > 0)
        accepted.hi = std::min(max, floorDiv(max, a));
    else if (a < 0)
        accepted.lo = std::max(min, ceilDiv(max, a)); // a * b <= max  <=>  b >= max / a
    else if (max < 0)
        return {};
    // Without the factor 1.
    return {Span{accepted.lo, std::min(accepted.hi, 0)},
            Span{std::max(accepted.lo, 2), accepted.hi}};
}

bool ProductAtMostMaxRule::admitsAnyPair() const
{
    // The factors allowed are min..max without 1. The smallest product of two of them is
    // reached with each factor at an end of that set, since a * b is linear in each factor.
    const int low = min == 1 ? 2 : min;
    const int high = max == 1 ? 0 : max;
    if (low > high)
        return false;
    const int64_t smallest
        = std::min({int64_t(low) * low, int64_t(low) * high, int64_t(high) * high});
    return smallest <= max;
}

} // namespace generation
