#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ks::utils {

/// Packs a text as the Base64 of a zlib stream: the form of classic game 2's castle codes. Every failure gives none.
struct Compressor {
    static std::optional<std::string> compress(std::string_view text);
    /// Blanks and line breaks inside the code are ignored.
    static std::optional<std::string> uncompress(std::string_view code);
};

} // namespace ks::utils
