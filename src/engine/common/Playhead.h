#pragma once

#include "platform/core/Time.h"

#include <vector>

namespace ks::engine {

/// The timing of a sequence of frames, each with a duration: which one is current, and how time moves it on.
/// It plays and loops from the start. A bad frame index or frame rate throws `ArgumentError`.
class Playhead {
public:
    explicit Playhead(double fps);
    virtual ~Playhead() = default;

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses at the first frame.
    void stop();
    /// A long step can cross several frames and several loops.
    virtual void advanceTime(Seconds step);

    bool isPlaying() const { return _playing && !isComplete(); }
    bool isComplete() const { return !loop && _time >= totalTime(); }
    Seconds currentTime() const { return _time; }
    Seconds totalTime() const { return _ends.empty() ? 0 : _ends.back(); }

    int numFrames() const { return static_cast<int>(_durations.size()); }
    int currentFrame() const { return _frame; }
    void setCurrentFrame(int index);
    Seconds getFrameDuration(int index) const;
    void setFrameDuration(int index, Seconds duration);

    double fps() const { return _fps; }
    /// Rescales every duration and the current time.
    void setFps(double fps);

    bool loop = true;

protected:
    /// A negative duration means that of the frame rate.
    void insertFrameTime(int index, Seconds duration);
    /// Called when another frame has become current.
    virtual void frameChanged() = 0;

private:
    void sumDurations();

    std::vector<Seconds> _durations;
    /// When each frame ends.
    std::vector<Seconds> _ends;
    double _fps;
    Seconds _time = 0;
    int _frame = 0;
    bool _playing = true;
};

} // namespace ks::engine
