#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Runtime.h"

#include <memory>

namespace ks::inline platform {

class Sound;
class Voice;

/// One playing of a sound, held by the mixer until it ends. It runs and completes by the runtime's clock alone,
/// so a game behaves the same with any sound device or none.
class SoundChannel : public Object {
public:
    /// Made by the mixer; call `Sound::play()`. `passes` is at least 1.
    SoundChannel(std::shared_ptr<Sound> sound, Millis start, int passes, std::weak_ptr<Voice> voice);

    const Sound& sound() const { return *played; }
    bool isPlaying() const { return playing; }
    bool isEndless() const;
    /// Where in the sound it is, or was when it ended.
    Millis position() const;

    /// Reads back as it was set, even above 1.
    double volume() const { return level; }
    void setVolume(double volume);

    void stop();

    /// Called when the last pass has played to its end; never after `stop()`.
    Callback<> onComplete;

protected:
    void setUp() override;
    void tearDown() override { stop(); }

private:
    Millis passLength() const;
    void end();
    void complete();

    std::shared_ptr<Sound> played;
    std::weak_ptr<Voice> voice;
    Millis start;
    int passes;
    Millis startedAt = now();
    Millis endPosition = 0;
    TimerId completion{};
    double level = 1;
    bool playing = true;
};

} // namespace ks::inline platform
