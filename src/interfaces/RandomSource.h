#pragma once

// Uniform fractions in [0, 1), re-seedable from the clock.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// draw(k, b) = floor(r * k) + b, the mapping every generator uses.
int draw(RandomSource &random, int k, int b);
