#include "platform/host/FrameLoop.h"

#include "platform/core/Runtime.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

/// A machine that falls further behind than this drops frames. Running them all would only put it further behind.
constexpr Millis MAX_CATCH_UP = 70;
/// Presenting a little early lets the wait for the monitor, where there is one, set the pace.
constexpr double EARLIEST_PRESENT = 0.75;

} // namespace

void runFrameLoop() {
    Runtime& runtime = Runtime::current();
    Host& host = Host::current();
    Millis reached = wallClock();
    Millis nextPresent = reached;
    int64_t presentedFrame = -1;

    while (!host.isQuitting()) {
        const Millis behind = wallClock() - reached;
        reached += behind;
        runtime.skip(std::max(behind - MAX_CATCH_UP, 0.0));
        runtime.advance(std::min(behind, MAX_CATCH_UP));

        if (runtime.frameCount() != presentedFrame && wallClock() >= nextPresent) {
            presentedFrame = runtime.frameCount();
            nextPresent = wallClock() + host.refreshPeriod() * EARLIEST_PRESENT;
            host.present();
        }

        Millis wake = reached + runtime.timeToNextFrame();
        if (runtime.frameCount() != presentedFrame)
            wake = std::min(wake, nextPresent);
        host.pumpEvents(std::max(wake - wallClock(), 0.0));
    }
}

} // namespace ks::inline platform
