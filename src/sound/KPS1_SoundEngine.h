#pragma once

#include "sound/ClassicSoundEngine.h"

namespace ks::inline platform {
class Tweener;
}

namespace ks::sound {

/// The sound engine of classic game 1. Its fades are tweens of the edition's own tweener and never stop a sound.
class KPS1_SoundEngine : public ClassicSoundEngine {
public:
    struct Options {
        Millis tickInterval = 50;
        /// Take sounds only from a library loaded at run time.
        bool useLoader = true;
        /// A start stops the name's previous channel, as in the base edition. Otherwise that plays on.
        bool restartStops = false;
    };

    KPS1_SoundEngine(std::shared_ptr<Library> library, std::shared_ptr<Tweener> tweener, Options options);

    void playFadeTo(std::string_view name, Seconds time, double from = 0, double to = 1, Seconds delay = 0);
    void loopFadeTo(std::string_view name, Seconds time, double from = 0, double to = 1, Seconds delay = 0);
    /// Sets the volume to `from` at once.
    void fadeTo(std::string_view name, Seconds time, double from = 1, double to = 0, Seconds delay = 0);
    void fadeOutAll(Seconds time, Seconds delay = 0);

private:
    void fade(const std::shared_ptr<SoundChannel>& channel, Seconds time, double to, Seconds delay) const;

    std::shared_ptr<Tweener> tweener;
};

} // namespace ks::sound
