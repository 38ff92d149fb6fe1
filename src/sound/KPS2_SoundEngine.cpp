/*
 * Keeps one fade for each name in `tweening` and moves them all from a shared interval timer. The
 * fade calls just file a plan; `stepFades` later changes volumes, starts waiting sounds and drops
 * finished fades. Every name in `tweening` has a record in `scs`, which the step relies on.
 */
#include "sound/KPS2_SoundEngine.h"

#include "platform/audio/SoundChannel.h"

namespace ks::sound {
namespace {

constexpr Millis FADE_PERIOD = 1;

} // namespace

void KPS2_SoundEngine::playFadeTo(std::string_view name, Seconds time, double from, double to, Seconds delay) {
    fadeIn(name, {from, to, time, delay}, Start::Once);
}

void KPS2_SoundEngine::loopFadeTo(std::string_view name, Seconds time, double from, double to, Seconds delay) {
    fadeIn(name, {from, to, time, delay}, Start::Looping);
}

void KPS2_SoundEngine::playFadeIn(std::string_view name, Seconds time, double volume, Seconds delay) {
    playFadeTo(name, time, 0, volume, delay);
}

void KPS2_SoundEngine::loopFadeIn(std::string_view name, Seconds time, double volume, Seconds delay) {
    loopFadeTo(name, time, 0, volume, delay);
}

void KPS2_SoundEngine::fadeTo(std::string_view name, Seconds time, double volume, Seconds delay) {
    fadePlaying(name, {.end = volume, .time = time, .delay = delay});
}

void KPS2_SoundEngine::fadeOut(std::string_view name, Seconds time, Seconds delay, bool stopAtEnd) {
    fadePlaying(name, {.end = 0, .time = time, .delay = delay, .stopOnComplete = stopAtEnd});
}

void KPS2_SoundEngine::fadeOutAll(Seconds time, Seconds delay, bool stopAtEnd) {
    for (const auto& [name, record] : scs)
        fadeOut(name, time, delay, stopAtEnd);
}

bool KPS2_SoundEngine::isPlaying(std::string_view name) const {
    const auto channel = heldChannel(name);
    return channel && channel->isPlaying();
}

void KPS2_SoundEngine::fadeIn(std::string_view name, VolumeFade::Plan plan, Start kind) {
    // The lookup creates the record that `stepFades` fetches with `at`, and gives null while
    // muted. `VolumeFade` waits by default, so even a delay of 0 leaves the start to the timer.
    if (findOrAddRecord(name) && !isPlaying(name))
        addFade(name, {VolumeFade(plan), kind});
}

void KPS2_SoundEngine::fadePlaying(std::string_view name, VolumeFade::Plan plan) {
    if (!isPlaying(name))
        return;
    // Read now, before the delay: a volume set during the wait is overwritten when the ramp begins
    // from this value.
    plan.start = heldChannel(name)->volume();
    addFade(name, {VolumeFade(plan), Start::None});
}

void KPS2_SoundEngine::addFade(std::string_view name, Fade fade) {
    // The check must come before the insert, or the timer would never be set. A new fade replaces
    // the name's old one, along with a start still waiting in it.
    if (tweening.empty())
        tweenTimer = Runtime::current().setInterval(FADE_PERIOD, {this, &KPS2_SoundEngine::stepFades});
    tweening.insert_or_assign(std::string(name), fade);
}

void KPS2_SoundEngine::stepFades() {
    for (auto entry = tweening.begin(); entry != tweening.end();)
        entry = step(entry->second, scs.at(entry->first)) ? std::next(entry) : tweening.erase(entry);
    if (tweening.empty())
        Runtime::current().clearTimer(tweenTimer);
}

bool KPS2_SoundEngine::step(Fade& fade, Record& record) const {
    const VolumeFade::Progress progress = fade.ramp.step(record.channel.get());
    const bool playing = record.channel && record.channel->isPlaying();
    // A name started by other means during the wait is not started again; the ramp then takes over
    // its channel.
    if (progress == VolumeFade::Progress::WaitEnded && fade.start != Start::None && !playing)
        start(record, fade.ramp.startVolume(), fade.start == Start::Looping);
    return progress != VolumeFade::Progress::Finished;
}

} // namespace ks::sound
