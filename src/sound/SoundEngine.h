#pragma once

#include "sound/SoundFinder.h"
#include "sound/SoundObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::sound {

/// The sounds of the shell and of Keepsmash Wandrel, by name: `SoundEngine::loop("MapMusic", {.fadeTime = 0.5})`.
///
/// Starts of one name play side by side, at most one to a tick. A name without a sound plays nothing. While muted,
/// only `stopAll` acts. The one engine belongs to the `Runtime`.
class SoundEngine : public SoundFinder {
public:
    /// Sets the engine up; until then it works with these defaults. Throws an `Error` the second time.
    static SoundEngine& create(Millis tickInterval = 100, double volume = 1);
    static SoundEngine& instance();

    static void play(std::string_view name, const SoundOptions& options = {});
    /// Reads the name's sound from the data file now, where a pause does no harm, rather than at its first start.
    /// Plays nothing and changes nothing that can be heard.
    static void prepare(std::string_view name);
    static void loop(std::string_view name, SoundOptions options = {});
    static bool isPlaying(std::string_view name);

    static void stop(std::string_view name);
    static void fadeTo(std::string_view name, Seconds time, double volume = 0, Seconds delay = 0);
    static void fadeOut(std::string_view name, Seconds time, Seconds delay = 0, bool stopAtEnd = true);
    static void fadeOutAll(Seconds time, Seconds delay = 0, bool stopAtEnd = true);
    /// Also stops what the engine did not start.
    static void stopAll();

    /// Sounds play on unheard. If the player had already turned the sound off, `unMute` leaves it off.
    static void mute();
    static void unMute();
    static void toggleMute() { isMuted() ? unMute() : mute(); }
    static bool isMuted() { return instance().isOff; }
    static double volume() { return instance().level; }
    /// Goes to the mixer at once, even while muted.
    static void setVolume(double volume);

    static Millis globalTickInterval() { return instance().tickInterval; }
    /// Null for a name without a sound.
    static std::shared_ptr<SoundAsset> getSoundAsset(std::string_view name);
    /// A negative interval means the global one.
    static std::shared_ptr<SoundAsset> setSoundAsset(std::string_view name, std::shared_ptr<Sound> sound,
                                                     Millis tickInterval = -1);

protected:
    void tearDown() override;

private:
    /// The active starts of a name; none while muted.
    static std::vector<SoundObject*> startsOf(std::string_view name);
    void update();

    Millis tickInterval = 100;
    double level = 1;
    bool created = false;
    bool isOff = false;
    bool silentBeforeMute = false;
    std::map<std::string, std::shared_ptr<SoundAsset>, std::less<>> soundAssets;
    std::vector<SoundObject> activeSoundObjects;
    /// Runs only while there are active sounds.
    TimerId soundsTimer{};
};

} // namespace ks::sound
