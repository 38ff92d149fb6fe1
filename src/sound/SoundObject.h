#pragma once

#include "sound/SoundAsset.h"
#include "sound/SoundOptions.h"
#include "sound/VolumeFade.h"

#include <memory>
#include <optional>

namespace ks::sound {

/// One start of a sound, with its delay and its fade. The `SoundEngine` owns it for as long as it is active.
class SoundObject {
public:
    /// Plays at once unless the options ask for a delay.
    explicit SoundObject(std::shared_ptr<SoundAsset> asset, const SoundOptions& options = {});

    /// False when it is already playing or the start is refused.
    bool play(Millis startTime = 0, double volume = 1, int repeat = 0);
    void stop();
    /// From the channel's present volume; replaces a running fade. Refused unless it is playing.
    void fadeTo(Seconds time, double volume, Seconds delay = 0, bool stopAtEnd = false);
    void update();

    const std::string& linkage() const { return soundAsset->linkage; }
    bool isPlaying() const;
    bool isActive() const { return isPlaying() || startPending; }

private:
    std::shared_ptr<SoundAsset> soundAsset;
    std::shared_ptr<SoundChannel> channel;
    SoundOptions options;
    /// Also times the delay before the start.
    std::optional<VolumeFade> fade;
    bool startPending;
};

} // namespace ks::sound
