/*
 * Computes the volume from elapsed time rather than by counting steps, so irregular timer calls do
 * not stretch a fade.
 */
#include "sound/VolumeFade.h"

#include "platform/audio/SoundChannel.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace ks::sound {

Millis wholeMillis(Seconds time) {
    return time > 0 ? std::trunc(time * MILLIS_PER_SECOND) : 0;
}

VolumeFade::VolumeFade(Plan plan, bool waits) : plan(plan), delayed(waits), phaseStart(now()) {}

VolumeFade::Progress VolumeFade::step(SoundChannel* channel) {
    const Millis elapsed = now() - phaseStart;
    if (delayed) {
        if (elapsed < wholeMillis(plan.delay))
            return Progress::Running;
        delayed = false;
        // The ramp counts from here, so a late step does not cut it short.
        phaseStart = now();
        return Progress::WaitEnded;
    }
    if (!channel)
        return Progress::Finished;
    // A length of 0 fails this test, which also keeps the division below from dividing by 0. Going
    // from 1 to 0 in 0.5 s, 125 ms give 1 - 125 / 500 = 0.75.
    if (const Millis length = wholeMillis(plan.time); elapsed < length) {
        channel->setVolume(plan.start + (plan.end - plan.start) * elapsed / length);
        return Progress::Running;
    }
    channel->setVolume(plan.end);
    if (plan.stopOnComplete)
        channel->stop();
    return Progress::Finished;
}

} // namespace ks::sound
