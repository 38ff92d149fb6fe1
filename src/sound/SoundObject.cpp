/*
 * Turns the options into a start volume, an optional wait and a fade, then follows them from
 * `update`. While `startPending` is set, `fade` times the delay; when that ends, `update` starts
 * the sound and the same `fade` goes on to ramp its volume.
 */
#include "sound/SoundObject.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace ks::sound {
namespace {

bool fadesIn(const SoundOptions& options) {
    // Fades under a millisecond count as none: 0.0005 s truncates to 0.
    return wholeMillis(options.fadeTime) > 0;
}

double startVolumeOf(const SoundOptions& options) {
    // A negative `startVolume` hides `volume` as well: with -1 and 0.5 the result is the default,
    // 0 or 1.
    const double given = options.startVolume.value_or(options.volume.value_or(-1));
    if (given >= 0)
        return given;
    return fadesIn(options) ? 0 : 1;
}

} // namespace

SoundObject::SoundObject(std::shared_ptr<SoundAsset> asset, const SoundOptions& options)
    : soundAsset(std::move(asset)), options(options), startPending(wholeMillis(options.delay) > 0) {
    const double volume = startVolumeOf(options);
    if (startPending || fadesIn(options)) {
        const VolumeFade::Plan plan{volume, options.endVolume, options.fadeTime, options.delay, options.stopOnComplete};
        fade.emplace(plan, startPending);
    }
    if (!startPending)
        play(options.startTime, volume, options.repeat);
}

bool SoundObject::play(Millis startTime, double volume, int repeat) {
    if (isPlaying())
        return false;
    channel = soundAsset->play(startTime, repeat < 0 ? Sound::ENDLESS : repeat, volume);
    return channel != nullptr;
}

void SoundObject::stop() {
    if (channel)
        channel->stop();
    // Lets the engine remove a delayed start, which would otherwise stay active for good with no
    // fade left to time it.
    startPending = false;
    fade.reset();
}

void SoundObject::fadeTo(Seconds time, double volume, Seconds delay, bool stopAtEnd) {
    if (isPlaying())
        fade.emplace(VolumeFade::Plan{channel->volume(), volume, time, delay, stopAtEnd});
}

void SoundObject::update() {
    if (!fade || !isActive())
        return;
    const VolumeFade::Progress progress = fade->step(channel.get());
    if (progress == VolumeFade::Progress::Finished) {
        fade.reset();
    } else if (progress == VolumeFade::Progress::WaitEnded && std::exchange(startPending, false)) {
        play(options.startTime, fade->startVolume(), options.repeat);
        // Here the fade served just as the delay timer. Left in place, its next step would set
        // `endVolume`: a sound started at 0.3 would jump to 1.
        if (!fadesIn(options))
            fade.reset();
    }
}

bool SoundObject::isPlaying() const {
    return channel && channel->isPlaying();
}

} // namespace ks::sound
