#include "generation/ExerciseBuilder.h"
#include "generation/LogLine.h"
#include "generation/PairSampler.h"

#include <limits>

using namespace generation;

namespace {

constexpr int kNoLowerBound = std::numeric_limits<int>::min() / 2;

// The draw and acceptance of the addition at each level; none outside 1..4.
std::optional<SumRule> additionRule(int livello)
{
    switch (livello) {
    case 1:
        return SumRule{20, 1, kNoLowerBound, 30};
    case 2:
        // Re-seeded before every attempt.
        return SumRule{30, 20, 30, 60, true};
    case 3:
        return SumRule{60, 20, 60, 98};
    case 4:
        return SumRule{90, 20, kNoLowerBound, 98};
    default:
        return std::nullopt;
    }
}

// Factors of a multiplication or division. Where no pair of factors of the range keeps the
// product within numMax (the ranges 30..60 and 60..99), the product is kept in the range instead.
std::optional<Pair> drawFactors(RandomSource &random, int min, int max)
{
    if (min > max)
        return std::nullopt;
    const ProductAtMostMaxRule factorsInRange{min, max};
    if (factorsInRange.admitsAnyPair())
        return drawPair(random, factorsInRange);
    return drawPair(random, ProductInRangeRule{min, max});
}

void storeOperands(Stato &s, const std::optional<Pair> &pair)
{
    if (pair) {
        s.numero1 = int16_t(pair->first);
        s.numero2 = int16_t(pair->second);
    }
}

void setProductBlanks(Stato &s)
{
    s.spazio1 = blankBelowTen(s.numero1);
    s.spazio2 = blankBelowTen(s.numero2);
    s.spazioRis = blankBelowTen(s.numero1 * s.numero2);
}

} // namespace

void ExerciseBuilder::EstraiAddizione()
{
    random_.reseed();
    if (const auto rule = additionRule(s_.livello)) {
        if (const auto pair = drawPair(random_, *rule)) {
            storeOperands(s_, pair);
            s_.numero3 = int16_t(pair->first + pair->second);
        }
    }
    s_.strNumero1 = plainText(s_.numero1);
    s_.strNumero2 = plainText(s_.numero2);
    s_.strNumero3 = plainText(s_.numero3);
}

void ExerciseBuilder::EstraiSottrazione()
{
    random_.reseed();
    storeOperands(s_, drawPair(random_, DifferenceRule{s_.numMin, s_.numMax}));
    s_.spazioRis = blankBelowTen(s_.numero1 - s_.numero2);
    s_.spazio1 = blankBelowTen(s_.numero1);
    s_.spazio2 = blankBelowTen(s_.numero2);
}

void ExerciseBuilder::EstraiMoltiplicazione()
{
    random_.reseed();
    storeOperands(s_, drawFactors(random_, s_.numMin, s_.numMax));
    setProductBlanks(s_);
}

void ExerciseBuilder::EstraiDivisione()
{
    random_.reseed();
    storeOperands(s_, drawFactors(random_, s_.numMin, s_.numMax));
    setProductBlanks(s_);
}
