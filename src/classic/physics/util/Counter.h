#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace ks::classic::physics {

/// Statistics of something that is counted once a physics step.
struct Counter {
    std::string name;
    /// The count of the running cycle.
    int counter = 0;
    int64_t totalcounter = 0;
    int64_t cycleCount = 0;
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
    /// Each cycle weighs as much as all before it.
    double mean = 0;

    void endCycle();
    void reset() { *this = Counter{name}; }
    std::string toString() const;
};

} // namespace ks::classic::physics
