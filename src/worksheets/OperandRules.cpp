/*
 * Gives each worksheet level's bounds for sums and products and draws operand triples within them.
 * Whole triples are drawn, and drawn again, until one fits. When the attempts run out, an exact
 * pick walks every admissible triple instead. The level tables feed drawOperands, which falls back
 * on pickOperandsExactly.
 */
#include "worksheets/OperandRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace worksheets {

namespace {

// Negated, it is a lower bound that no sum or product of these positive operands can reach, so
// that limit never rejects anything.
constexpr int kNoBound = std::numeric_limits<int>::max() / 4;

} // namespace

std::optional<OperandRule> additionOperandRule(int livelloScheda)
{
    switch (livelloScheda) {
    case 1:
        return OperandRule{false, 20, 2, -kNoBound, 30, -kNoBound, 30};
    case 2:
        // Level 2 example: operands run 10..39 and the sum must lie within 30..60. 25 + 34 = 59
        // passes as a pair, but with scarto 2 it gives 61, so the whole triple is drawn again.
        return OperandRule{false, 30, 10, 30, 60, 30, 60};
    case 3:
        return OperandRule{false, 60, 20, 60, 90, 60, 90};
    case 4:
        return OperandRule{false, 90, 20, -kNoBound, 90, 1, 90};
    default:
        return std::nullopt;
    }
}

std::optional<OperandRule> productOperandRule(int livelloScheda)
{
    switch (livelloScheda) {
    case 1:
        return OperandRule{true, 10, 1, -kNoBound, 30, -kNoBound, 30};
    case 2:
        return OperandRule{true, 10, 5, 30, 60, -kNoBound, 60};
    case 3:
        return OperandRule{true, 15, 5, 60, 90, -kNoBound, 90};
    case 4:
        return OperandRule{true, 15, 5, -kNoBound, 90, -kNoBound, 90};
    default:
        return std::nullopt;
    }
}

std::optional<Operands> drawOperands(RandomSource &random, const OperandRule &rule, int maxAttempts)
{
    // With k below 1 there is no operand to draw, so there is no triple.
    if (rule.k < 1)
        return std::nullopt;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const int a = draw(random, rule.k, rule.base);
        const int b = draw(random, rule.k, rule.base);
        if (!rule.acceptsPair(a, b))
            continue;
        const int scarto = draw(random, kScartoK, kScartoBase);
        if (rule.accepts(a, b, scarto))
            return Operands{a, b, scarto};
    }
    // This runs only once every attempt has failed, and it can still find no triple and return
    // none.
    return pickOperandsExactly(random, rule);
}

std::optional<Operands> pickOperandsExactly(RandomSource &random, const OperandRule &rule)
{
    // At most 90 x 90 x 3 triples: cheap enough for a path that real draws never take.
    const int last = rule.base + rule.k - 1;
    auto forEachAdmissible = [&](auto &&visit) {
        for (int a = rule.base; a <= last; ++a) {
            for (int b = rule.base; b <= last; ++b) {
                for (int scarto = kScartoBase; scarto < kScartoBase + kScartoK; ++scarto) {
                    if (rule.accepts(a, b, scarto) && visit(Operands{a, b, scarto}))
                        return;
                }
            }
        }
    };
    int64_t total = 0;
    forEachAdmissible([&](const Operands &) {
        ++total;
        return false;
    });
    if (total == 0)
        return std::nullopt;
    // The fraction selects the index-th triple in walk order, and the min keeps a fraction of 1 on
    // the last triple. With total 40 and fraction 0.5, the index is 20.
    int64_t index = std::min(int64_t(random.next() * double(total)), total - 1);
    std::optional<Operands> picked;
    forEachAdmissible([&](const Operands &operands) {
        if (index-- > 0)
            return false;
        picked = operands;
        return true;
    });
    return picked;
}

} // namespace worksheets
