#pragma once

#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ks::sound {

/// Lets one start through in each tick, so that fifty blocks landing at once make one thud. Ticks are fixed stretches
/// of the clock: two starts on either side of a boundary both pass, however close.
class TickGate {
public:
    /// Ticks count from now. Copies keep the same ticks.
    explicit TickGate(Millis interval) : origin(now()), interval(std::max(interval, 1.0)) {}

    bool pass() {
        const double tick = std::floor((now() - origin) / interval);
        return std::exchange(passedTick, tick) != tick;
    }

private:
    Millis origin;
    Millis interval;
    std::optional<double> passedTick;
};

} // namespace ks::sound
