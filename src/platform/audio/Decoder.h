#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ks::inline platform {

struct SoundFormat {
    int channels = 1;
    int rate = 44'100; ///< frames a second
    int64_t frames = 0;
};

/// Reads the samples of a sound file in memory, which must outlive it.
class Decoder {
public:
    /// Throws a `ParseError` that holds `name` unless the bytes are a mono or stereo sound.
    Decoder(const std::string& name, std::string_view bytes);
    ~Decoder();

    const SoundFormat& format() const { return soundFormat; }

    /// Fills `samples`, channels interleaved, from the frame `first` on. What cannot be read is silence.
    /// In an Ogg stream, a jump to any frame but the first may land a few milliseconds off.
    void read(int64_t first, std::span<float> samples);

private:
    struct File;

    std::unique_ptr<File> file;
    SoundFormat soundFormat;
    int64_t nextFrame = 0;
};

} // namespace ks::inline platform
