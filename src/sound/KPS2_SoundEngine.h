#pragma once

#include "sound/ClassicSoundEngine.h"
#include "sound/VolumeFade.h"

#include <optional>

namespace ks::sound {

/// The sound engine of classic game 2. A fade belongs to a name, so it acts on whichever channel the name holds.
class KPS2_SoundEngine : public ClassicSoundEngine {
public:
    explicit KPS2_SoundEngine(std::shared_ptr<Library> library, Millis tickInterval = 200)
        : ClassicSoundEngine(std::move(library), tickInterval, false) {}

    /// These four do nothing for a name that is playing. Otherwise it starts when the delay ends, and never inside
    /// the call; `stop` and `stopAll` do not take back a start that is waiting.
    void playFadeTo(std::string_view name, Seconds time, double from = 0, double to = 1, Seconds delay = 0);
    void loopFadeTo(std::string_view name, Seconds time, double from = 0, double to = 1, Seconds delay = 0);
    void playFadeIn(std::string_view name, Seconds time, double volume = 1, Seconds delay = 0);
    void loopFadeIn(std::string_view name, Seconds time, double volume = 1, Seconds delay = 0);

    /// These fade what is playing, from its present volume.
    void fadeTo(std::string_view name, Seconds time, double volume = 0, Seconds delay = 0);
    void fadeOut(std::string_view name, Seconds time, Seconds delay = 0, bool stopAtEnd = true);
    void fadeOutAll(Seconds time, Seconds delay = 0, bool stopAtEnd = true);

    bool isPlaying(std::string_view name) const;

private:
    enum class Start { None, Once, Looping };

    struct Fade {
        VolumeFade ramp;
        Start start;
    };

    void fadeIn(std::string_view name, VolumeFade::Plan plan, Start kind);
    void fadePlaying(std::string_view name, VolumeFade::Plan plan);
    void addFade(std::string_view name, Fade fade);
    void stepFades();
    /// Whether the fade goes on.
    bool step(Fade& fade, Record& record) const;

    std::map<std::string, Fade> tweening;
    /// Runs only while there are fades.
    TimerId tweenTimer{};
};

} // namespace ks::sound
