#pragma once

#include "platform/core/Time.h"

#include <memory>
#include <vector>

namespace ks::inline platform {

class Sound;
class Voice;

/// An open OpenAL device and the voices that sound on it. The mixer owns it; one is open at a time.
class SoundDevice {
public:
    enum class Kind { SPEAKERS, LOOPBACK };

    static constexpr int LOOPBACK_RATE = 44'100;
    static constexpr float MAX_GAIN = 16;

    /// None when the machine has no such device.
    static std::unique_ptr<SoundDevice> open(Kind kind);
    ~SoundDevice();

    /// Any volume as a gain that OpenAL takes.
    static float gainFor(double volume);

    void setVolume(double volume);
    /// The voice lasts until it has been stopped or heard to its end.
    std::weak_ptr<Voice> play(std::shared_ptr<Sound> sound, Millis start, int passes, double volume);
    void feed();

    /// The next frames of a loopback device, left and right interleaved.
    std::vector<float> render(int frames);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
    std::vector<std::shared_ptr<Voice>> voices;
};

} // namespace ks::inline platform
