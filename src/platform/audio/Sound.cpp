/*
 * Holds a recording as file bytes, as decoded samples, or as both once samples() has run. Playing
 * goes through the mixer; a voice then takes its data from openStream() or, if that gives none,
 * from samples().
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"

namespace ks::inline platform {
namespace {

/// Decoding this much at once takes a few milliseconds, which no frame misses.
constexpr Millis LONGEST_KEPT_DECODED = 3000;

} // namespace

// The format is read from the two members before it, so their order in the class matters.
Sound::Sound(std::string name, std::string bytes)
    : soundName(std::move(name)), fileBytes(std::move(bytes)), soundFormat(Decoder(soundName, fileBytes).format()) {}

Sound::Sound(std::string name, SoundFormat format, std::vector<float> samples)
    : soundName(std::move(name)), soundFormat(format), decoded(std::move(samples)) {
    // Missing samples become zeros and surplus ones are cut, which lets silence() pass none at
    // all.
    decoded.resize(format.frames * format.channels);
}

std::shared_ptr<Sound> Sound::silence(std::string name, Millis length) {
    const SoundFormat frameAMillisecond{.rate = int(MILLIS_PER_SECOND), .frames = int64_t(length)};
    return make<Sound>(std::move(name), frameAMillisecond, std::vector<float>());
}

std::shared_ptr<SoundChannel> Sound::play(Millis start, int loops, double volume) {
    return Mixer::current().play(shared(this), start, loops, volume);
}

const std::vector<float>& Sound::samples() {
    if (decoded.empty() && !fileBytes.empty()) {
        decoded.resize(soundFormat.frames * soundFormat.channels);
        Decoder(soundName, fileBytes).read(0, decoded);
    }
    return decoded;
}

std::unique_ptr<Decoder> Sound::openStream() const {
    // A long sound that samples() has already decoded is played from memory as well.
    const bool streams = decoded.empty() && length() > LONGEST_KEPT_DECODED;
    return streams ? std::make_unique<Decoder>(soundName, fileBytes) : nullptr;
}

} // namespace ks::inline platform
