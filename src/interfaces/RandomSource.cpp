/*
 * Turns a fraction in [0, 1) into an integer from b to b + k - 1.
 */
#include "interfaces/RandomSource.h"

#include <cmath>

int draw(RandomSource &random, int k, int b)
{
    return int(std::floor(random.next() * k)) + b;
}
