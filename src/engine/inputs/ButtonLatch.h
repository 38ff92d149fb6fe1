#pragma once

#include <utility>

namespace ks::engine {

/// A key or button: whether it is held, and two latches that report each press and each release once.
struct ButtonLatch {
    void press() { down = releaseArmed = true; }
    void release() {
        down = false;
        pressArmed = true;
    }

    bool takePress() { return down && std::exchange(pressArmed, false); }
    bool takeRelease() { return !down && std::exchange(releaseArmed, false); }

    bool down = false;
    bool pressArmed = true;
    bool releaseArmed = true;
};

} // namespace ks::engine
