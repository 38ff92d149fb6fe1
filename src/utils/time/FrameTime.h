#pragma once

#include <cstdint>

namespace ks::utils {

/// A clock that its owner updates once a frame.
class FrameTime {
public:
    /// Seconds of the last step; after a paused update, the whole time spent paused so far.
    double dt = 0;

    /// The base edition of classic game 1 reads the time at once, so that `elapsed` holds before the first update.
    explicit FrameTime(bool readAtOnce = false);

    void update(bool paused = false);
    /// Milliseconds of the application's clock, less the time spent paused.
    std::uint32_t elapsed() const { return current - pauseTime; }
    /// Updates since the last whole second.
    std::uint32_t fps() const { return frameCount; }

private:
    std::uint32_t current = 0;
    std::uint32_t previous = 0;
    std::uint32_t pauseTime = 0;
    std::uint32_t secondMark = 0;
    std::uint32_t frameCount = 0;
};

} // namespace ks::utils
