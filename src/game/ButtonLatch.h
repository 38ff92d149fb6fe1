#pragma once

#include <utility>

namespace ks::game {

/// A key or button for code that polls. Each "once" query reports once, and only if it is asked in time.
class ButtonLatch {
public:
    /// A latch whose first press and first release go unreported.
    static constexpr ButtonLatch disarmed() {
        ButtonLatch latch;
        latch.downArmed = latch.upArmed = false;
        return latch;
    }

    void press() { down = upArmed = true; }
    void release() {
        down = false;
        downArmed = true;
    }

    bool isDown() const { return down; }
    bool downOnce() { return down && std::exchange(downArmed, false); }
    /// Also reports on a fresh latch, although nothing was released.
    bool upOnce() { return !down && std::exchange(upArmed, false); }

private:
    bool down = false;
    bool downArmed = true;
    bool upArmed = true;
};

} // namespace ks::game
