#pragma once

#include "sound/TickGate.h"

#include <memory>
#include <string>

namespace ks::inline platform {
class Sound;
class SoundChannel;
} // namespace ks::inline platform

namespace ks::sound {

/// A named sound that starts at most once a tick. Owned by the `SoundEngine`.
class SoundAsset {
public:
    SoundAsset(std::string linkage, std::shared_ptr<Sound> sound, Millis tickInterval = 100)
        : linkage(std::move(linkage)), sound(std::move(sound)), gate(tickInterval) {}

    /// Null after `destroy`, for a second start within a tick, and when no channel is free.
    std::shared_ptr<SoundChannel> play(Millis startTime, int loops, double volume = 1);
    void destroy() { sound.reset(); }

    std::string linkage;
    std::shared_ptr<Sound> sound;

private:
    TickGate gate;
};

} // namespace ks::sound
