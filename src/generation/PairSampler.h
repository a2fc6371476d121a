#pragma once

#include "interfaces/RandomSource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// Drawing a pair of operands by rejection, as the generators do, with a guaranteed end.
//
// Every rule draws both operands with draw(k, base) and accepts or rejects the pair. Rejection
// keeps every admissible pair equally likely. A rule also lists, for a first operand, the
// second operands it accepts (as at most two spans), so that the pair can be picked exactly
// when the attempts run out: that only happens when a range admits few or no pairs, or with a
// random source that keeps returning the same fraction. Either way the draw ends.

namespace generation {

// Inclusive span of integers; empty when lo > hi.
struct Span
{
    int lo = 1;
    int hi = 0;
    int64_t size() const { return hi < lo ? 0 : int64_t(hi) - lo + 1; }
};
using Spans = std::array<Span, 2>;

struct Pair
{
    int first = 0;
    int second = 0;
};

// Far beyond any real level: the rarest acceptance there is 1 pair in 36, and 10000 misses in
// a row have a probability of about e^-280.
constexpr int kMaxAttempts = 10000;

int floorDiv(int a, int b);
int ceilDiv(int a, int b);

// The pair of `rule` found by a single draw among all its admissible pairs, or none.
template<class Rule>
std::optional<Pair> pickAdmissible(RandomSource &random, const Rule &rule)
{
    const int lo = rule.base();
    const int hi = rule.base() + rule.k() - 1;
    auto clipped = [&](Span span) { return Span{std::max(span.lo, lo), std::min(span.hi, hi)}; };
    int64_t total = 0;
    for (int first = lo; first <= hi; ++first) {
        for (const Span &span : rule.secondSpans(first))
            total += clipped(span).size();
    }
    if (total == 0)
        return std::nullopt;
    int64_t index = std::min(int64_t(random.next() * double(total)), total - 1);
    for (int first = lo; first <= hi; ++first) {
        for (const Span &span : rule.secondSpans(first)) {
            const Span part = clipped(span);
            if (index < part.size())
                return Pair{first, int(part.lo + index)};
            index -= part.size();
        }
    }
    return std::nullopt; // not reached: index < total
}

// A pair accepted by `rule`, or none when the rule admits no pair at all.
template<class Rule>
std::optional<Pair> drawPair(RandomSource &random, const Rule &rule, int maxAttempts = kMaxAttempts)
{
    if (rule.k() < 1)
        return std::nullopt;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        if (rule.reseedEachAttempt())
            random.reseed();
        const int first = draw(random, rule.k(), rule.base());
        const int second = draw(random, rule.k(), rule.base());
        if (rule.accepts(first, second))
            return Pair{first, second};
    }
    return pickAdmissible(random, rule);
}

// Addition: both addends from draw(k, base), the sum within sumMin..sumMax.
struct SumRule
{
    int drawK;
    int drawBase;
    int sumMin;
    int sumMax;
    bool reseedEach = false;

    int k() const { return drawK; }
    int base() const { return drawBase; }
    bool reseedEachAttempt() const { return reseedEach; }
    bool accepts(int a, int b) const { return a + b >= sumMin && a + b <= sumMax; }
    Spans secondSpans(int a) const { return {Span{sumMin - a, sumMax - a}, Span{}}; }
};

// Subtraction: both from min..max, the first strictly greater.
struct DifferenceRule
{
    int min;
    int max;

    int k() const { return max - min + 1; }
    int base() const { return min; }
    bool reseedEachAttempt() const { return false; }
    bool accepts(int a, int b) const { return a > b; }
    Spans secondSpans(int a) const { return {Span{min, a - 1}, Span{}}; }
};

// Multiplication and division: both factors from min..max, the product at most max and
// neither factor 1.
struct ProductAtMostMaxRule
{
    int min;
    int max;

    int k() const { return max - min + 1; }
    int base() const { return min; }
    bool reseedEachAttempt() const { return false; }
    bool accepts(int a, int b) const { return a * b <= max && b != 1 && a != 1; }
    Spans secondSpans(int a) const;
    // Whether any pair of the range passes.
    bool admitsAnyPair() const;
};

// Multiplication and division where no pair of factors of the range passes (the ranges
// 30..60 and 60..99): factors from 2 to max / 2, the product within min..max.
struct ProductInRangeRule
{
    int min;
    int max;

    int k() const { return max / 2 - 1; }
    int base() const { return 2; }
    bool reseedEachAttempt() const { return false; }
    bool accepts(int a, int b) const { return a * b >= min && a * b <= max && a != 1 && b != 1; }
    Spans secondSpans(int a) const
    {
        return {Span{std::max(2, ceilDiv(min, a)), floorDiv(max, a)}, Span{}};
    }
};

} // namespace generation
