#pragma once

#include "sound/SoundFinder.h"
#include "sound/TickGate.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ks::inline platform {
class SoundChannel;
}

namespace ks::sound {

/// What the classic games' sound engines share; each edition's context owns one. It holds one channel for each name,
/// that of the latest start, and starts a name at most once a tick. While muted, only `stopAll` acts.
class ClassicSoundEngine : public SoundFinder {
public:
    void play(std::string_view name, double volume = 1) { start(name, volume, false); }
    void loop(std::string_view name, double volume = 1) { start(name, volume, true); }
    void stop(std::string_view name);
    /// Stops every sound of this edition, also replaced channels and those that its clips started.
    void stopAll();
    /// Stops the held channels and forgets a loaded library. The engine stays usable.
    void release();

    /// These write the application's mixer: 0 and 1, whatever volume the shell had set.
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }
    bool isMuted() const { return isOff; }

protected:
    struct Record {
        std::shared_ptr<Sound> sound;
        TickGate gate;
        std::shared_ptr<SoundChannel> channel;
    };
    using Records = std::map<std::string, Record, std::less<>>;

    /// Without a library, only one that is loaded later has sounds.
    ClassicSoundEngine(std::shared_ptr<Library> library, Millis tickInterval, bool restartStops)
        : library(std::move(library)), ticks(tickInterval), restartStops(restartStops) {}

    /// These three give null while muted.
    Record* findOrAddRecord(std::string_view name);
    std::shared_ptr<SoundChannel> start(std::string_view name, double volume, bool looping);
    std::shared_ptr<SoundChannel> heldChannel(std::string_view name) const;

    std::shared_ptr<SoundChannel> start(Record& record, double volume, bool looping) const;

    /// A record for every name started so far; never emptied.
    Records scs;

private:
    void setMuted(bool muted);
    bool owns(const Sound& sound) const;

    std::shared_ptr<Library> library;
    TickGate ticks;
    bool restartStops;
    bool isOff = false;
};

} // namespace ks::sound
