/*
 * Answers two questions for text fields: whether a pattern lets a character in, and where the
 * nearest word edge lies. The pattern is read once from left to right, and the last entry that
 * covers the character decides.
 */
#include "platform/text/TextEditing.h"

#include "platform/text/Utf8.h"

#include <cctype>

namespace ks::inline platform {
namespace {

// Bytes of multi-byte characters all count as word bytes, so walking byte by byte never stops
// inside one.
bool inWord(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 || std::isalnum(code) || byte == '_';
}

char32_t takeCharacter(std::string_view& pattern) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (pattern.size() > 1 && pattern.front() == '\\')
        pattern.remove_prefix(1);
    const char32_t character = utf8::characterAt(pattern, 0);
    pattern.remove_prefix(utf8::next(pattern, 0));
    return character;
}

} // namespace

bool allowedBy(std::string_view pattern, char32_t character) {
    // A leading '^' starts with everything allowed, and the loop then flips to refusing: "^0-9"
    // refuses only digits, while "a-z^m" allows a to z without m. An empty pattern allows nothing.
    bool allowed = pattern.starts_with('^');
    bool listingAllowed = true;
    while (!pattern.empty()) {
        if (pattern.front() == '^') {
            listingAllowed = !listingAllowed;
            pattern.remove_prefix(1);
            continue;
        }
        const char32_t first = takeCharacter(pattern);
        char32_t last = first;
        if (pattern.size() > 1 && pattern.front() == '-') {
            pattern.remove_prefix(1);
            last = takeCharacter(pattern);
        }
        if (character >= first && character <= last)
            allowed = listingAllowed;
    }
    return allowed;
}

std::size_t previousWordEdge(std::string_view text, std::size_t position) {
    while (position > 0 && !inWord(text[position - 1]))
        --position;
    while (position > 0 && inWord(text[position - 1]))
        --position;
    return position;
}

std::size_t nextWordEdge(std::string_view text, std::size_t position) {
    while (position < text.size() && !inWord(text[position]))
        ++position;
    while (position < text.size() && inWord(text[position]))
        ++position;
    return position;
}

} // namespace ks::inline platform
