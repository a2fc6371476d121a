#pragma once

#include "generation/PairSampler.h"
#include "interfaces/RandomSource.h"

#include <optional>

// The operands of a worksheet line: two numbers drawn until their sum or product lies in the
// level's range, then scarto (1..3); when the sum or product moved by scarto leaves its own
// range, all three are drawn again. Accepting whole triples this way keeps every admissible
// triple equally likely. As in generation/PairSampler.h the attempts are bounded: once they
// run out (only with a random source that keeps returning the same fraction) one draw picks
// among all admissible triples, so the draw always ends.

namespace worksheets {

struct Operands
{
    int numero1 = 0;
    int numero2 = 0;
    int scarto = 0;
};

struct OperandRule
{
    bool product = false; // sum otherwise
    int k = 0; // each operand is draw(k, base)
    int base = 0;
    int pairMin = 0; // the sum or product is kept within pairMin..pairMax
    int pairMax = 0;
    int withScartoMin = 0; // ... and, plus scarto, within withScartoMin..withScartoMax
    int withScartoMax = 0;

    int combined(int a, int b) const { return product ? a * b : a + b; }
    bool acceptsPair(int a, int b) const
    {
        const int c = combined(a, b);
        return c >= pairMin && c <= pairMax;
    }
    bool accepts(int a, int b, int scarto) const
    {
        const int c = combined(a, b) + scarto;
        return acceptsPair(a, b) && c >= withScartoMin && c <= withScartoMax;
    }
};

// scarto is draw(kScartoK, kScartoBase): 1, 2 or 3.
constexpr int kScartoK = 3;
constexpr int kScartoBase = 1;

// The rules of the addition and subtraction lines, and of the multiplication and division
// lines, at worksheet levels 1..4; none at any other level.
std::optional<OperandRule> additionOperandRule(int livelloScheda);
std::optional<OperandRule> productOperandRule(int livelloScheda);

// Operands accepted by `rule`, or none when it admits no triple at all.
std::optional<Operands> drawOperands(RandomSource &random, const OperandRule &rule,
                                     int maxAttempts = generation::kMaxAttempts);
// One draw among all the triples `rule` admits, each equally likely.
std::optional<Operands> pickOperandsExactly(RandomSource &random, const OperandRule &rule);

} // namespace worksheets
