#pragma once

#include "platform/audio/Decoder.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::inline platform {

class SoundChannel;

/// A recording, held by whoever looked it up and by the channels that play it. It stays compressed until a device
/// plays it; then a short one is decoded once and kept, and a long one is decoded as it plays.
class Sound : public Object {
public:
    /// The loop count that never runs out.
    static constexpr int ENDLESS = 2147483647;

    /// Takes an Ogg or WAV file. Throws a `ParseError` that holds the name when it is damaged.
    Sound(std::string name, std::string fileBytes);
    /// Takes samples, channels interleaved.
    Sound(std::string name, SoundFormat format, std::vector<float> samples);

    static std::shared_ptr<Sound> silence(std::string name, Millis length);

    const std::string& name() const { return soundName; }
    const SoundFormat& format() const { return soundFormat; }
    Millis length() const { return double(soundFormat.frames) * MILLIS_PER_SECOND / soundFormat.rate; }

    /// Plays from `start` to the end, `loops` times in all but at least once. The volume may exceed 1.
    /// Gives none when no channel is free. The sound plays on whether or not the caller keeps the channel.
    std::shared_ptr<SoundChannel> play(Millis start = 0, int loops = 0, double volume = 1);

    /// All of it, channels interleaved. Decoded at the first call.
    const std::vector<float>& samples();
    /// None for a sound that is short enough to keep decoded. The sound must outlive the decoder.
    std::unique_ptr<Decoder> openStream() const;

private:
    std::string soundName;
    std::string fileBytes;
    SoundFormat soundFormat;
    std::vector<float> decoded;
};

} // namespace ks::inline platform
