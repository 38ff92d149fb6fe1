/*
 * Starts and fades tunes through the sound engine, asking first whether a tune is playing, so that
 * repeated calls from successive screens neither restart it nor fade out a silent one.
 */
#include "shell/Music.h"

#include "sound/SoundEngine.h"

namespace ks::shell::Music {
namespace {

using sound::SoundEngine;

constexpr Seconds FADE = 0.5;

} // namespace

// A cutscene named "Intro" would give "IntroMusic".
std::string ofCutscene(std::string_view cutscene) {
    return std::string(cutscene) + "Music";
}

void loop(std::string_view tune) {
    if (!SoundEngine::isPlaying(tune))
        SoundEngine::loop(tune, {.fadeTime = FADE});
}

void playOnce(std::string_view tune) {
    if (!SoundEngine::isPlaying(tune))
        SoundEngine::play(tune, {.fadeTime = FADE});
}

void fadeOut(std::string_view tune) {
    if (SoundEngine::isPlaying(tune))
        SoundEngine::fadeOut(tune, FADE);
}

} // namespace ks::shell::Music
