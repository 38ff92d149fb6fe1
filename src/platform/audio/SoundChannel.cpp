/*
 * Follows one playing by the runtime's clock and steers its voice, if that still exists. A timer
 * leads to complete(), which reports the end, while stop() silences the voice and reports nothing.
 * Both finish in end().
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

#include <cmath>

namespace ks::inline platform {

SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, Millis start, int passes, std::weak_ptr<Voice> voice)
    : played(std::move(sound)), voice(std::move(voice)), start(start), passes(passes) {}

void SoundChannel::setUp() {
    // An endless sound needs no timer unless its pass is empty, in which case it completes at
    // once.
    if (!isEndless() || passLength() <= 0)
        completion = Runtime::current().setTimeout(std::ceil(passLength() * passes), {this, &SoundChannel::complete});
}

bool SoundChannel::isEndless() const {
    return passes == Sound::ENDLESS;
}

Millis SoundChannel::passLength() const {
    return played->length() - start;
}

Millis SoundChannel::position() const {
    if (!playing)
        return endPosition;
    // Later passes begin at the start again: from 200 in a sound of 1000, after 1900 the position
    // is 200 + 1900 mod 800 = 500.
    return start + (passLength() > 0 ? std::fmod(now() - startedAt, passLength()) : 0);
}

void SoundChannel::setVolume(double volume) {
    level = volume;
    if (const auto heard = voice.lock())
        heard->setVolume(volume);
}

void SoundChannel::stop() {
    if (!playing)
        return;
    endPosition = position();
    if (const auto heard = voice.lock())
        heard->stop();
    end();
}

void SoundChannel::complete() {
    endPosition = played->length();
    // The voice is left to play out, since the device runs a little behind the clock.
    end();
    onComplete();
}

void SoundChannel::end() {
    playing = false;
    Runtime::current().clearTimer(completion);
    // This comes before the release because the mixer may hold the last other reference, and
    // complete() still needs the channel afterwards.
    Runtime::keepUntilFrameEnds(shared(this));
    Mixer::current().release(*this);
}

} // namespace ks::inline platform
