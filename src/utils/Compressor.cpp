/*
 * Chains zlib and Base64: compressing deflates and then encodes, and uncompressing undoes the two
 * in reverse order. The bytes of the text pass through unchanged, whatever their encoding.
 */
#include "utils/Compressor.h"

#include "platform/core/Error.h"
#include "utils/Base64.h"
#include "utils/Compression.h"

namespace ks::utils {

std::optional<std::string> Compressor::compress(std::string_view text) {
    try {
        return Base64::Encode(zlibCompress({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    } catch (const Error&) {
        // zlibCompress throws when memory runs out.
        return std::nullopt;
    }
}

std::optional<std::string> Compressor::uncompress(std::string_view code) {
    const auto bytes = zlibUncompress(Base64::Decode(code));
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

} // namespace ks::utils
