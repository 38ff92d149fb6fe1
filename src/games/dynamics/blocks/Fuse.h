#pragma once

#include "platform/core/Time.h"

#include <algorithm>

namespace ks::games {

/// A lit fuse. Disturbing it again makes it burn down sooner.
class Fuse {
public:
    explicit Fuse(Millis length) : length(length) {}

    void burn(Millis step) { elapsed += step; }
    void disturb() { elapsed *= DISTURB_FACTOR; }
    bool spent() const { return elapsed > length; }
    /// From 0 to 1; a fuse without length stays at 0.
    double progress() const { return length > 0 ? std::min(1.0, elapsed / length) : 0; }

private:
    static constexpr double DISTURB_FACTOR = 1.5;

    Millis length;
    Millis elapsed = 0;
};

} // namespace ks::games
