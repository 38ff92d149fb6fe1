/*
 * Plays sounds by name: `start` finds or makes the name's record, asks its tick gate, and keeps
 * the new channel there for later `stop` calls and fades. Records outlive `release`, so a known
 * name keeps the sound it was first found with.
 */
#include "sound/ClassicSoundEngine.h"

#include "platform/audio/Mixer.h"
#include "platform/library/Library.h"

namespace ks::sound {

void ClassicSoundEngine::stop(std::string_view name) {
    if (const auto channel = heldChannel(name))
        channel->stop();
}

void ClassicSoundEngine::stopAll() {
    // Walks a copy, since stopping a channel may change the mixer's own list.
    for (const auto& channel : std::vector(Mixer::current().channels())) {
        if (owns(channel->sound()))
            channel->stop();
    }
}

void ClassicSoundEngine::release() {
    for (const auto& [name, record] : scs) {
        if (record.channel)
            record.channel->stop();
    }
    unload();
}

ClassicSoundEngine::Record* ClassicSoundEngine::findOrAddRecord(std::string_view name) {
    if (isOff)
        return nullptr;
    if (const auto known = scs.find(name); known != scs.end())
        return &known->second;
    auto sound = findSound(name, library.get());
    // A name without a sound gets no record, so a library loaded later can still supply it.
    // Copying `ticks` gives all names the same tick boundaries.
    return sound ? &scs.emplace(name, Record{std::move(sound), ticks}).first->second : nullptr;
}

std::shared_ptr<SoundChannel> ClassicSoundEngine::start(std::string_view name, double volume, bool looping) {
    Record* record = findOrAddRecord(name);
    return record ? start(*record, volume, looping) : nullptr;
}

std::shared_ptr<SoundChannel> ClassicSoundEngine::start(Record& record, double volume, bool looping) const {
    // With an interval of 50, starts 60 and 90 ms after the gate's origin both fall in tick 1, so
    // the second gets null and the held channel stays as it is; one at 101 ms passes.
    if (!record.gate.pass())
        return nullptr;
    if (restartStops && record.channel)
        record.channel->stop();
    return record.channel = record.sound->play(0, looping ? Sound::ENDLESS : 0, volume);
}

std::shared_ptr<SoundChannel> ClassicSoundEngine::heldChannel(std::string_view name) const {
    const auto known = scs.find(name);
    return isOff || known == scs.end() ? nullptr : known->second.channel;
}

void ClassicSoundEngine::setMuted(bool muted) {
    if (std::exchange(isOff, muted) != muted)
        Mixer::current().setVolume(muted ? 0 : 1);
}

// Compares addresses, not just names, so an equally named sound of another library does not count.
bool ClassicSoundEngine::owns(const Sound& sound) const {
    if (const auto known = scs.find(sound.name()); known != scs.end() && known->second.sound.get() == &sound)
        return true;
    return library && library->hasSound(sound.name()) && library->sound(sound.name()).get() == &sound;
}

} // namespace ks::sound
