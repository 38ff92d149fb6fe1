/*
 * Wraps zlib for whole buffers in memory. Both inflating functions share one loop and differ only
 * in the window bits, which tell zlib whether to expect a header and checksum. Bad input gives
 * none, while a failure to compress throws.
 */
#include "utils/Compression.h"

#include "platform/core/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace ks::utils {
namespace {

std::optional<std::vector<std::uint8_t>> inflated(std::span<const std::uint8_t> stream, int windowBits) {
    z_stream inflater{};
    // The size is tested first, so the cast to `uInt` below cannot overflow and a refused stream
    // leaves nothing to release.
    if (stream.size() > MOST_INFLATED_BYTES || inflateInit2(&inflater, windowBits) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflater, inflateEnd);
    inflater.next_in = stream.data();
    inflater.avail_in = static_cast<uInt>(stream.size());

    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 16384> chunk;
    int status = Z_OK;
    // A truncated stream ends the loop too: without progress `inflate` returns `Z_BUF_ERROR`,
    // which is not `Z_STREAM_END` and so gives none.
    while (status == Z_OK) {
        inflater.next_out = chunk.data();
        inflater.avail_out = chunk.size();
        status = inflate(&inflater, Z_NO_FLUSH);
        // Tested after each chunk, so output passes the limit by 16 KiB at most before the work
        // stops.
        if (inflater.total_out > MOST_INFLATED_BYTES)
            return std::nullopt;
        bytes.insert(bytes.end(), chunk.data(), inflater.next_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> bytes) {
    uLongf size = compressBound(bytes.size());
    std::vector<std::uint8_t> stream(size);
    if (compress2(stream.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw Error("There is not enough memory to compress.");
    stream.resize(size);
    return stream;
}

std::optional<std::vector<std::uint8_t>> zlibUncompress(std::span<const std::uint8_t> stream) {
    return inflated(stream, MAX_WBITS);
}

std::vector<std::uint8_t> rawDeflate(std::span<const std::uint8_t> bytes) {
    constexpr int HEADER_SIZE = 2;
    constexpr int CHECKSUM_SIZE = 4;
    const std::vector<std::uint8_t> stream = zlibCompress(bytes);
    // An empty input makes an 8-byte zlib stream, of which 2 bytes remain here.
    return {stream.begin() + HEADER_SIZE, stream.end() - CHECKSUM_SIZE};
}

std::optional<std::vector<std::uint8_t>> rawInflate(std::span<const std::uint8_t> stream) {
    // Negative window bits mean raw data. With no checksum, damage that still decodes goes
    // unnoticed.
    return inflated(stream, -MAX_WBITS);
}

} // namespace ks::utils
