/*
 * Moves a playback position through frames of differing lengths and calls `frameChanged` when the
 * frame is set or changes. `_durations` holds the lengths and `_ends` their running sums, so a
 * changed length must be followed by `sumDurations`.
 */
#include "engine/common/Playhead.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <numeric>

namespace ks::engine {
namespace {

double validFps(double fps) {
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0))
        throw ArgumentError("Invalid fps: " + numberText(fps));
    return fps;
}

int validIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw ArgumentError("Invalid frame id");
    return index;
}

} // namespace

Playhead::Playhead(double fps) : _fps(validFps(fps)) {}

void Playhead::stop() {
    _playing = false;
    // Without frames, index 0 would throw.
    if (numFrames() > 0)
        setCurrentFrame(0);
}

void Playhead::advanceTime(Seconds step) {
    const Seconds total = totalTime();
    if (!isPlaying() || total <= 0)
        return;
    _time += step;
    if (_time >= total)
        _time = loop ? std::fmod(_time, total) : total;
    // Finds the first frame that ends after `_time`. With ends 0.5 and 1, time 0.5 gives frame 1;
    // time 1 gives 2, which is cut back to the last frame.
    const int ended = static_cast<int>(std::ranges::upper_bound(_ends, _time) - _ends.begin());
    if (const int frame = std::min(ended, numFrames() - 1); frame != _frame) {
        _frame = frame;
        frameChanged();
    }
}

void Playhead::setCurrentFrame(int index) {
    _frame = validIndex(index, numFrames());
    // A frame starts where the one before it ends.
    _time = index == 0 ? 0 : _ends[index - 1];
    frameChanged();
}

Seconds Playhead::getFrameDuration(int index) const {
    return _durations[validIndex(index, numFrames())];
}

void Playhead::setFrameDuration(int index, Seconds duration) {
    _durations[validIndex(index, numFrames())] = duration;
    sumDurations();
}

void Playhead::setFps(double fps) {
    // Going from 10 to 20 fps gives 0.5. Scaling the time along with the durations keeps the
    // position within the same frame.
    const double factor = (1 / validFps(fps)) / (1 / _fps);
    _fps = fps;
    _time *= factor;
    for (Seconds& duration : _durations)
        duration *= factor;
    sumDurations();
}

void Playhead::insertFrameTime(int index, Seconds duration) {
    // An index equal to the frame count is allowed and appends. A negative duration means one
    // frame at the current rate.
    _durations.insert(_durations.begin() + validIndex(index, numFrames() + 1), duration < 0 ? 1 / _fps : duration);
    if (index == numFrames() - 1)
        _ends.push_back(totalTime() + _durations.back());
    else
        sumDurations();
}

void Playhead::sumDurations() {
    _ends.resize(_durations.size());
    std::partial_sum(_durations.begin(), _durations.end(), _ends.begin());
}

} // namespace ks::engine
