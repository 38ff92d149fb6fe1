#pragma once

#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ks::test {

/// An ear on the current runtime's mixer.
class Loopback {
public:
    /// Moves the clock on, and gives what the left speaker played meanwhile.
    std::vector<float> listen(Millis span) {
        std::vector<float> left;
        for (Millis heard = 0; heard < span; heard += STEP) {
            const std::vector<float> stereo = device.render(int(SoundDevice::LOOPBACK_RATE * STEP / MILLIS_PER_SECOND));
            for (size_t index = 0; index < stereo.size(); index += 2)
                left.push_back(stereo[index]);
            Runtime::current().advance(STEP);
        }
        return left;
    }

    /// Moves the clock on, and gives the greatest sample meanwhile. Above 1, a real device would clip.
    float peakOver(Millis span) {
        float peak = 0;
        for (const float sample : listen(span))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

private:
    static constexpr Millis STEP = 10;

    SoundDevice& device = Mixer::current().openLoopback();
};

} // namespace ks::test
