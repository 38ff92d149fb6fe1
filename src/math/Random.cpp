/*
 * Steps one integer state by multiplication and remainder, and derives each kind of draw from it.
 */
#include "math/Random.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace ks::math {
namespace {

constexpr std::int64_t MULTIPLIER = 16807;
constexpr std::int64_t MODULUS = 2147483646;

} // namespace

Random::Random(std::int32_t seed) {
    setSeed(seed == CLOCK_SEED ? toInt32(now()) : seed);
}

// `seed()` returns the current state, not this argument: after a seed of 1 it is 16807.
void Random::setSeed(std::int32_t seed) {
    state = seed;
    next();
}

int Random::nextIntRange(double min, double max) {
    return toInt32(nextDoubleRange(min, max + 1));
}

bool Random::nextBoolean() {
    return next() > MODULUS / 2;
}

double Random::nextDouble() {
    return next() / static_cast<double>(MODULUS);
}

double Random::nextDoubleRange(double min, double max) {
    return min + nextDouble() * (max - min);
}

std::int32_t Random::next() {
    // The multiplier is 64 bits wide, so the product does not overflow before the remainder.
    return state = static_cast<std::int32_t>(state * MULTIPLIER % MODULUS);
}

} // namespace ks::math
