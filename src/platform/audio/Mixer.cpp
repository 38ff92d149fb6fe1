/*
 * Starts sounds and keeps their channels until they end. play() asks the open device, if there is
 * one, for a voice and ties it to a new channel; the channel calls release() when it is over. A
 * repeating timer feeds the device.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

constexpr Millis FEEDING_PERIOD = 50;

} // namespace

Mixer& Mixer::current() {
    return service<Mixer>();
}

bool Mixer::openDevice() {
    return open(SoundDevice::Kind::SPEAKERS);
}

SoundDevice& Mixer::openLoopback() {
    if (!open(SoundDevice::Kind::LOOPBACK))
        throw Error("OpenAL offers no loopback device.");
    return *device;
}

bool Mixer::open(SoundDevice::Kind kind) {
    // The timer goes first because its callback uses the device unchecked, and none may be left
    // running if opening fails.
    Runtime::current().clearTimer(feeding);
    device.reset();
    device = SoundDevice::open(kind);
    if (!device)
        return false;
    device->setVolume(level);
    feeding = Runtime::current().setInterval(FEEDING_PERIOD, {this, [this] { device->feed(); }});
    return true;
}

void Mixer::setVolume(double volume) {
    level = volume;
    if (device)
        device->setVolume(volume);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<Sound> sound, Millis start, int loops, double volume) {
    if (playing.size() >= MAX_CHANNELS || isDestroyed())
        return nullptr;
    // A negative start becomes 0 and one past the end becomes the length. Loop counts below 1 give
    // one pass.
    start = start > 0 ? std::min(start, sound->length()) : 0;
    const int passes = std::max(loops, 1);
    const std::weak_ptr<Voice> voice = device ? device->play(sound, start, passes, volume) : std::weak_ptr<Voice>();
    const auto channel = make<SoundChannel>(std::move(sound), start, passes, voice);
    channel->setVolume(volume);
    return playing.emplace_back(channel);
}

void Mixer::stopAll() {
    // Stopping a channel leads back to release(), which erases from the list, so the loop walks a
    // list that was taken out beforehand.
    for (const auto& channel : std::exchange(playing, {}))
        channel->stop();
}

void Mixer::release(const SoundChannel& channel) {
    std::erase_if(playing, [&](const auto& held) { return held.get() == &channel; });
}

void Mixer::tearDown() {
    stopAll();
    device.reset();
}

} // namespace ks::inline platform
