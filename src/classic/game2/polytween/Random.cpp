/*
 * Steps a 32-bit state to draw numbers and scales them into ranges.
 */
#include "classic/game2/polytween/Random.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace ks::classic::game2::polytween {

void Random::generateSeed() {
    seed = static_cast<std::uint32_t>(randomUnit() * 4294967295.0);
}

double Random::fastRandom() {
    seed ^= seed << 21;
    seed ^= seed >> 3;
    seed ^= seed << 4;
    return seed * MAX_RATIO;
}

int Random::rangeInt(int lo, int hi) {
    return toInt32(range(lo, hi + 1.0));
}

// With value 10, range 4 and draw 0.75, lo is 6 and the result is 6 + 0.75 * 8 = 12.
double spread(double value, double range, double draw) {
    if (range == 0 || std::isnan(range))
        return value;
    const double lo = value - range;
    return lo + draw * (value + range - lo);
}

} // namespace ks::classic::game2::polytween
