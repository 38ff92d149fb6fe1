#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundDevice.h"

#include <memory>
#include <vector>

namespace ks::inline platform {

/// Everything that is playing, and the volume over it all. A service of the runtime. It is silent until a device
/// is opened, and its channels behave the same either way.
class Mixer : public Object {
public:
    static constexpr size_t MAX_CHANNELS = 32;

    static Mixer& current();

    /// Sounds started from now on are heard. False, and still silent, when the machine has no sound device.
    bool openDevice();
    /// For tests and tools: sounds started from now on go to the returned device's `render()`.
    SoundDevice& openLoopback();

    double volume() const { return level; }
    void setVolume(double volume);

    /// See `Sound::play()`.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<Sound> sound, Millis start, int loops, double volume);
    void stopAll();

    /// Those that are playing, oldest first.
    const std::vector<std::shared_ptr<SoundChannel>>& channels() const { return playing; }

protected:
    void tearDown() override;

private:
    friend SoundChannel;

    bool open(SoundDevice::Kind kind);
    void release(const SoundChannel& channel);

    std::unique_ptr<SoundDevice> device;
    std::vector<std::shared_ptr<SoundChannel>> playing;
    TimerId feeding{};
    double level = 1;
};

} // namespace ks::inline platform
