#pragma once

#include "platform/core/Time.h"

namespace ks::inline platform {
class SoundChannel;
}

namespace ks::sound {

/// A wait and then a straight change of a channel's volume, stepped by its owner's timer. The wait lasts at least one
/// step, and the change counts its time from the step that ends the wait.
class VolumeFade {
public:
    struct Plan {
        double start = 0;
        double end = 1;
        Seconds time = 0;
        Seconds delay = 0;
        bool stopOnComplete = false;
    };

    enum class Progress { Running, WaitEnded, Finished };

    explicit VolumeFade(Plan plan, bool waits = true);

    /// Once the wait is over, a fade without a channel is finished.
    Progress step(SoundChannel* channel);

    double startVolume() const { return plan.start; }

private:
    Plan plan;
    bool delayed;
    Millis phaseStart;
};

/// The whole milliseconds in a time that a caller gave in seconds.
Millis wholeMillis(Seconds time);

} // namespace ks::sound
