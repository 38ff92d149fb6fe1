#pragma once

#include "platform/core/Time.h"

#include <optional>

namespace ks::sound {

/// How `SoundEngine` starts a sound.
struct SoundOptions {
    /// Where in the sound to start.
    Millis startTime = 0;
    /// Two names for the volume at the start, of which `startVolume` wins. Without either a sound that fades starts
    /// at 0 and any other at 1.
    std::optional<double> volume;
    std::optional<double> startVolume;
    /// The volume at the end of the fade.
    double endVolume = 1;
    /// Negative is endless.
    int repeat = 0;
    Seconds delay = 0;
    Seconds fadeTime = 0;
    /// Stop when the fade ends.
    bool stopOnComplete = false;
};

} // namespace ks::sound
