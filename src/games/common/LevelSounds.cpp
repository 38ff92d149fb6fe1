#include "games/common/LevelSounds.h"

#include "sound/SoundEngine.h"

namespace ks::games {

using sound::SoundEngine;

namespace {
constexpr Seconds SHARED_LOOP_FADE = 0.2;
}

sound::SoundOptions soundOptionsOf(const Bundle& record) {
    sound::SoundOptions options;
    if (record.contains("volume"))
        options.volume = record.getFloat("volume");
    if (record.contains("startVolume"))
        options.startVolume = record.getFloat("startVolume");
    record.read("startTime", options.startTime);
    record.read("endVolume", options.endVolume);
    record.read("repeat", options.repeat);
    record.read("delay", options.delay);
    record.read("fadeTime", options.fadeTime);
    return options;
}

void loopSound(const Bundle& record) {
    if (const auto name = record.getString("name"))
        SoundEngine::loop(*name, soundOptionsOf(record));
}

void fadeOutSound(const Bundle& record, Seconds time) {
    if (const auto name = record.getString("name"))
        SoundEngine::fadeOut(*name, time);
}

void SharedLoops::hold(const Bundle& record) {
    const auto name = record.getString("name");
    if (name && activeSounds[*name]++ == 0 && !SoundEngine::isPlaying(*name))
        loopSound(record);
}

void SharedLoops::release(const std::string& name) {
    int& holders = activeSounds[name];
    if (holders > 0 && --holders == 0)
        SoundEngine::fadeOut(name, SHARED_LOOP_FADE);
}

void SharedLoops::stopAll() {
    for (const auto& [name, holders] : std::exchange(activeSounds, {}))
        SoundEngine::stop(name);
}

} // namespace ks::games
