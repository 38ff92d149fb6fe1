/*
 * Repairs text once, then walks it on the strength of that repair. `cleaned` copies the valid
 * stretches and puts replacement characters between them; the stepping functions test nothing but
 * whether a byte continues a character, and `positionOf` and `units` go forward by `next`.
 */
#include "platform/text/Utf8.h"

#include <algorithm>
#include <glib.h>
#include <memory>

namespace ks::inline platform::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The bytes after a character's first have the form 10xxxxxx.
bool continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string cleaned(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        const char* validEnd = nullptr;
        // On failure `validEnd` points at the first offending byte. A zero byte counts as one, so
        // the result holds none.
        const bool valid = g_utf8_validate_len(text.data(), text.size(), &validEnd);
        // A '\r' before '\n' is dropped and a lone one turned: "a\r\nb\rc" gives "a\nb\nc".
        for (const char* byte = text.data(); byte != validEnd; ++byte)
            if (*byte != '\r')
                clean += *byte;
            else if (byte + 1 == validEnd || byte[1] != '\n')
                clean += '\n';
        if (valid)
            break;
        clean += encoded(REPLACEMENT);
        // One byte goes at a time, so a sequence cut short after two bytes gives two replacement
        // characters.
        text.remove_prefix(validEnd - text.data() + 1);
    }
    return clean;
}

std::string encoded(char32_t character) {
    char bytes[6];
    // Zero needs a test of its own, because `g_unichar_validate` accepts it.
    const int count =
        g_unichar_to_utf8(character != 0 && g_unichar_validate(character) ? character : REPLACEMENT, bytes);
    return std::string(bytes, count);
}

char32_t characterAt(std::string_view text, std::size_t position) {
    return g_utf8_get_char(text.data() + position);
}

std::size_t length(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), continues);
}

std::size_t next(std::string_view text, std::size_t position) {
    do
        ++position;
    while (position < text.size() && continues(text[position]));
    return std::min(position, text.size());
}

std::size_t previous(std::string_view text, std::size_t position) {
    while (position > 0 && continues(text[--position])) {
    }
    return position;
}

std::size_t positionOf(std::string_view text, std::size_t index) {
    std::size_t position = 0;
    for (; index > 0 && position < text.size(); --index)
        position = next(text, position);
    return position;
}

std::u16string units(std::string_view text) {
    constexpr char32_t FIRST_BEYOND = 0x10000;
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); position = next(text, position)) {
        const char32_t character = characterAt(text, position);
        if (character < FIRST_BEYOND) {
            result += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D, and its lower
            // ten, 0x200, give 0xDE00.
            result += static_cast<char16_t>(0xD800 + ((character - FIRST_BEYOND) >> 10));
            result += static_cast<char16_t>(0xDC00 + ((character - FIRST_BEYOND) & 0x3FF));
        }
    }
    return result;
}

std::string lowerCase(std::string_view text) {
    // The copy out of GLib's buffer ends at a zero byte, which cleaned text does not have.
    const std::unique_ptr<gchar, decltype(&g_free)> lower(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())),
                                                          g_free);
    return lower ? std::string(lower.get()) : std::string(text);
}

} // namespace ks::inline platform::utf8
