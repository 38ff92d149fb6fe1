#pragma once

#include <cstdint>
#include <string>

namespace ks::inline platform {

enum class TextAlign { Left, Center, Right };

/// How the text of a field is set, wherever its rich text does not say otherwise.
struct TextFormat {
    /// Any name that `typefaceNamed` knows; others give the games' own face.
    std::string font = "Cardo";
    /// The height of an em, in units.
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    /// Extra room between lines and between letters, in units.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace ks::inline platform
