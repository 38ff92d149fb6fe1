/*
 * Decodes a sound held in memory into float samples through libsndfile. The library pulls the
 * bytes through four callbacks, which receive the File as their user pointer and share its
 * position. The constructor opens the stream and settles the format; read() then decodes stretches
 * and remembers where it stopped.
 */
#include "platform/audio/Decoder.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <sndfile.h>

namespace ks::inline platform {

// It lives on the heap because libsndfile keeps its address for the callbacks. The handle is
// declared last so that it closes first, while the other members still exist.
struct Decoder::File {
    std::string_view bytes;
    sf_count_t position = 0;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, &sf_close};

    static File& of(void* self) { return *static_cast<File*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        // Clamping keeps the position within the bytes, which the copy in read() needs: a start
        // beyond the end would throw, while one at the end copies nothing.
        return of(self).position = std::clamp<sf_count_t>(origin + offset, 0, length(self));
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        const auto copied = sf_count_t(of(self).bytes.copy(static_cast<char*>(target), count, tell(self)));
        of(self).position += copied;
        return copied;
    }
};

Decoder::Decoder(const std::string& name, std::string_view bytes) : file(std::make_unique<File>()) {
    SF_VIRTUAL_IO io{.get_filelen = &File::length, .seek = &File::seek, .read = &File::read, .tell = &File::tell};
    SF_INFO info{};
    file->bytes = bytes;
    file->handle.reset(sf_open_virtual(&io, SFM_READ, &info, file.get()));
    // A stream that has lost its end claims the greatest possible length.
    if (!file->handle || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw ParseError(fmt::format("The sound {} is damaged.", name));
    soundFormat = {.channels = info.channels, .rate = info.samplerate, .frames = info.frames};
}

Decoder::~Decoder() = default;

void Decoder::read(int64_t first, std::span<float> samples) {
    // Reads that follow on from each other skip the seek, and with it the inaccuracy of a jump.
    if (first != nextFrame)
        sf_seek(file->handle.get(), first, SEEK_SET);
    // This counts single samples, not frames, so the span should hold a whole number of frames.
    const sf_count_t count = sf_read_float(file->handle.get(), samples.data(), std::ssize(samples));
    std::fill(samples.begin() + count, samples.end(), 0.0f);
    nextFrame = first + count / soundFormat.channels;
}

} // namespace ks::inline platform
