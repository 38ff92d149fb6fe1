#pragma once

#include <cstdint>
#include <string>

namespace ks::inline platform {

struct TextFormat;

/// The colours (0xRRGGBB) and the font of all widgets. A widget takes the font when it is made, and a list its rows'
/// when they come into view, so a screen that wants its own font keeps it set for as long as it is shown.
struct Style {
    /// The run's one table.
    static Style& current();

    TextFormat textFormat() const;

    std::uint32_t background = 0x4E5256;
    std::uint32_t buttonFace = 0xEAEAEA;
    std::uint32_t buttonDown = 0xFA7B7B;
    std::uint32_t buttonOver = 0xFFFFFF;
    std::uint32_t inputText = 0x4DA6FF;
    std::uint32_t labelText = 0x000000;
    std::uint32_t panel = 0xD0D0D0;
    std::uint32_t progressBar = 0x67FA74;
    std::uint32_t textBackground = 0xEAEAEA;
    std::uint32_t listDefault = 0xEAEAEA;
    std::uint32_t listAlternate = 0xF3F3F3;
    std::uint32_t listSelected = 0xFA6767;
    std::uint32_t listRollover = 0xDDDDDD;

    std::string fontName = "Zerudad Aviza";
    double fontSize = 15;
};

} // namespace ks::inline platform
