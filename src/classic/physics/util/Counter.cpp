/*
 * Keeps statistics of a count that others raise through `counter`, folding it in and starting
 * again from 0 at each `endCycle`.
 */
#include "classic/physics/util/Counter.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::physics {

void Counter::endCycle() {
    ++cycleCount;
    min = std::min<double>(min, counter);
    max = std::max<double>(max, counter);
    totalcounter += counter;
    // Recent cycles weigh most: a mean of 8 and a count of 4 give 6.
    mean = 0.5 * mean + 0.5 * counter;
    counter = 0;
}

std::string Counter::toString() const {
    return fmt::format("{}:  min={}  max={}  mean={}  totalcycles={}\n", name, numberText(min), numberText(max),
                       toInt32(mean), cycleCount);
}

} // namespace ks::classic::physics
