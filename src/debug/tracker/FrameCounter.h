#pragma once

#include "platform/core/Runtime.h"

namespace ks::debug {

/// Counts frames in windows of at least a second. The first window starts at clock 0.
class FrameCounter {
public:
    /// Counts one frame, and tells whether it ended a window.
    bool count() {
        frameTime = now() - std::exchange(lastFrame, now());
        ++frames;
        if (lastFrame - windowStart < MILLIS_PER_SECOND)
            return false;
        windowStart = lastFrame;
        framesInLastWindow = std::exchange(frames, 0);
        return true;
    }

    /// Not scaled to a second, so a stall shows as few frames.
    int fps() const { return framesInLastWindow; }
    Millis lastFrameTime() const { return frameTime; }
    Millis lastReading() const { return lastFrame; }

private:
    int frames = 0;
    int framesInLastWindow = 0;
    Millis windowStart = 0;
    Millis lastFrame = 0;
    Millis frameTime = 0;
};

constexpr double BYTES_PER_MEGABYTE = 1048576;

} // namespace ks::debug
