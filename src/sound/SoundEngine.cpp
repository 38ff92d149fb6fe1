/*
 * Runs sounds by name through static calls on one shared instance. `play` resolves the name to a
 * cached asset and adds a `SoundObject`, which starts itself or waits out its delay. `update`, on
 * a timer that is set when the list gets its first entry, moves delays and fades and removes what
 * has ended. Calls that act on a name's starts find them through `startsOf`, which yields nothing
 * while muted.
 */
#include "sound/SoundEngine.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace ks::sound {
namespace {

constexpr Millis UPDATE_PERIOD = 10;

} // namespace

SoundEngine& SoundEngine::create(Millis tickInterval, double volume) {
    SoundEngine& engine = instance();
    // A flag marks the first call, because `instance` may have been used before it. A second call
    // throws before it changes a setting.
    if (std::exchange(engine.created, true)) {
        throw Error("An instance of SoundEngine already exists. SoundEngine is a singleton class and can only be "
                    "instatiated once.");
    }
    engine.tickInterval = tickInterval;
    setVolume(volume);
    return engine;
}

SoundEngine& SoundEngine::instance() {
    return service<SoundEngine>();
}

void SoundEngine::play(std::string_view name, const SoundOptions& options) {
    const auto asset = isMuted() ? nullptr : getSoundAsset(name);
    if (!asset)
        return;
    SoundEngine& engine = instance();
    if (engine.activeSoundObjects.empty())
        engine.soundsTimer = Runtime::current().setInterval(UPDATE_PERIOD, {&engine, &SoundEngine::update});
    // Constructing the object starts the sound unless it is delayed. A start refused by the tick
    // gate is listed too and goes at the next `update`.
    engine.activeSoundObjects.emplace_back(asset, options);
}

void SoundEngine::prepare(std::string_view name) {
    instance().prepareSound(name, &Library::main());
}

void SoundEngine::loop(std::string_view name, SoundOptions options) {
    options.repeat = -1;
    play(name, options);
}

bool SoundEngine::isPlaying(std::string_view name) {
    const auto starts = startsOf(name);
    return std::any_of(starts.begin(), starts.end(), [](const SoundObject* start) { return start->isPlaying(); });
}

void SoundEngine::stop(std::string_view name) {
    for (SoundObject* start : startsOf(name))
        start->stop();
}

void SoundEngine::fadeTo(std::string_view name, Seconds time, double volume, Seconds delay) {
    for (SoundObject* start : startsOf(name))
        start->fadeTo(time, volume, delay);
}

void SoundEngine::fadeOut(std::string_view name, Seconds time, Seconds delay, bool stopAtEnd) {
    for (SoundObject* start : startsOf(name))
        start->fadeTo(time, 0, delay, stopAtEnd);
}

void SoundEngine::fadeOutAll(Seconds time, Seconds delay, bool stopAtEnd) {
    // Needed here because this loop does not go through `startsOf`.
    if (isMuted())
        return;
    for (SoundObject& start : instance().activeSoundObjects)
        start.fadeTo(time, 0, delay, stopAtEnd);
}

void SoundEngine::stopAll() {
    Mixer::current().stopAll();
    // Starts still waiting for their delay have no channel to stop in the mixer; stopping the
    // objects cancels those.
    for (SoundObject& start : instance().activeSoundObjects)
        start.stop();
}

void SoundEngine::mute() {
    if (std::exchange(instance().isOff, true))
        return;
    // The sound buttons write to the mixer, so that is where the player's choice shows, whichever game made it.
    instance().silentBeforeMute = Mixer::current().volume() == 0;
    // Must follow the reading above: after this write the volume is 0, and `unMute` would take
    // that for the player's choice.
    Mixer::current().setVolume(0);
}

void SoundEngine::unMute() {
    // Restores the engine's `level`, not what the mixer had: with a level of 0.8 and the mixer at
    // 0.5 before `mute`, the sound returns at 0.8.
    if (std::exchange(instance().isOff, false) && !instance().silentBeforeMute)
        Mixer::current().setVolume(volume());
}

void SoundEngine::setVolume(double volume) {
    instance().level = volume;
    Mixer::current().setVolume(volume);
}

std::shared_ptr<SoundAsset> SoundEngine::getSoundAsset(std::string_view name) {
    SoundEngine& engine = instance();
    if (const auto known = engine.soundAssets.find(name); known != engine.soundAssets.end())
        return known->second;
    auto sound = engine.findSound(name, &Library::main());
    return sound ? setSoundAsset(name, std::move(sound)) : nullptr;
}

std::shared_ptr<SoundAsset> SoundEngine::setSoundAsset(std::string_view name, std::shared_ptr<Sound> sound,
                                                       Millis tickInterval) {
    auto& asset = instance().soundAssets[std::string(name)];
    // The same sound keeps its asset and its tick gate, whatever interval is passed.
    if (asset && asset->sound == sound)
        return asset;
    // Delayed starts may still hold the old asset; destroying it makes them play nothing.
    if (asset)
        asset->destroy();
    return asset = std::make_shared<SoundAsset>(std::string(name), std::move(sound),
                                                tickInterval < 0 ? globalTickInterval() : tickInterval);
}

void SoundEngine::tearDown() {
    for (SoundObject& start : std::exchange(activeSoundObjects, {}))
        start.stop();
    unload();
    SoundFinder::tearDown();
}

// The pointers lead into `activeSoundObjects` and hold only until it grows or shrinks, so use them
// at once.
std::vector<SoundObject*> SoundEngine::startsOf(std::string_view name) {
    std::vector<SoundObject*> starts;
    for (SoundObject& start : instance().activeSoundObjects) {
        if (!isMuted() && start.linkage() == name)
            starts.push_back(&start);
    }
    return starts;
}

void SoundEngine::update() {
    for (SoundObject& start : activeSoundObjects)
        start.update();
    // Removal waits until the loop is over, as erasing would shift entries under it. A delayed
    // start counts as active and stays.
    std::erase_if(activeSoundObjects, [](const SoundObject& start) { return !start.isActive(); });
    if (activeSoundObjects.empty())
        Runtime::current().clearTimer(soundsTimer);
}

} // namespace ks::sound
