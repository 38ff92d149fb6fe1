/*
 * Starts or picks up a name's channel, then hands it to `fade`, which tweens its volume in a
 * straight line. A new sound starts at once at volume `from`; `delay` holds back just the fade.
 */
#include "sound/KPS1_SoundEngine.h"

#include "platform/audio/SoundChannel.h"
#include "platform/tween/Tweener.h"

namespace ks::sound {

KPS1_SoundEngine::KPS1_SoundEngine(std::shared_ptr<Library> library, std::shared_ptr<Tweener> tweener, Options options)
    : ClassicSoundEngine(options.useLoader ? nullptr : std::move(library), options.tickInterval, options.restartStops),
      tweener(std::move(tweener)) {}

void KPS1_SoundEngine::playFadeTo(std::string_view name, Seconds time, double from, double to, Seconds delay) {
    fade(start(name, from, false), time, to, delay);
}

void KPS1_SoundEngine::loopFadeTo(std::string_view name, Seconds time, double from, double to, Seconds delay) {
    fade(start(name, from, true), time, to, delay);
}

void KPS1_SoundEngine::fadeTo(std::string_view name, Seconds time, double from, double to, Seconds delay) {
    if (const auto channel = heldChannel(name)) {
        channel->setVolume(from);
        fade(channel, time, to, delay);
    }
}

void KPS1_SoundEngine::fadeOutAll(Seconds time, Seconds delay) {
    // `heldChannel` rather than `record.channel`, because it gives null while muted and `fade`
    // then does nothing.
    for (const auto& [name, record] : scs)
        fade(heldChannel(name), time, 0, delay);
}

void KPS1_SoundEngine::fade(const std::shared_ptr<SoundChannel>& channel, Seconds time, double to,
                            Seconds delay) const {
    // Null when a start was refused, for instance while muted or for a second start within a tick.
    if (!channel)
        return;
    // The tween is given no start value, so `from` must already be on the channel. Both accessors
    // hold a bare pointer and are good only while the channel lives.
    const TweenTrack volume{.name = "volume",
                            .get = std::bind_front(&SoundChannel::volume, channel.get()),
                            .set = std::bind_front(&SoundChannel::setVolume, channel.get()),
                            .to = to};
    tweener->animate(channel, time, {volume}, {.delay = delay, .ease = Ease::linear});
}

} // namespace ks::sound
