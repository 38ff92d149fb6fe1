#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ks::utils {

/// Standard, padded Base64. Its two decoders differ in what they tolerate, which is part of the stored formats.
struct Base64 {
    static std::string encode(std::span<const std::uint8_t> bytes);
    /// Stops at "=" or at any other character outside the alphabet. Padding is optional.
    static std::vector<std::uint8_t> decode(std::string_view text);

    /// Classic game 2's encoder, which can end a line after every 76 characters.
    static std::string Encode(std::span<const std::uint8_t> bytes, bool lineBreaks = false);
    /// Classic game 2's decoder, for codes that players paste: skips foreign characters, reads on after padding and
    /// drops an incomplete last group.
    static std::vector<std::uint8_t> Decode(std::string_view text);
    static bool isWhitespace(char c);
};

} // namespace ks::utils
