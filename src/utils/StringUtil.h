#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class Value;
}

namespace ks::utils {

/// Helpers for UTF-8 texts. Whitespace is blank, tab, line feed and carriage return. `toLowerCase` and `toUpperCase`
/// change ASCII letters only.
struct StringUtil {
    /// In 16-bit units, as text fields count: a character beyond the first 65,536 takes two.
    static std::size_t length(std::string_view text);

    static std::string trim(std::string_view text) { return trimEnd(trimFront(text)); }
    static std::string trimFront(std::string_view text);
    static std::string trimEnd(std::string_view text);
    /// These two remove the characters wherever they stand. An entry that is not one 16-bit unit matches nothing.
    static std::string trimAll(std::string_view text) { return trimCharacters(text, {" ", "\n", "\t", "\r"}); }
    static std::string trimCharacters(std::string_view text, std::initializer_list<std::string_view> characters);

    /// `position` counts 16-bit units, as the caret of a text field does, and is held within the text.
    static std::string addAt(std::string_view text, int position, std::string_view insertion);
    static std::string percent(double fraction, int decimals = 0);
    /// Ignores letter case, by Unicode's mapping, unless asked not to.
    static bool equal(std::string_view first, std::string_view second, bool caseSensitive = false);
    /// One line with the keys in order: { a:1, b:"text", }
    static std::string objectToString(const Value& record);

    static std::string toLowerCase(std::string_view text);
    static std::string toUpperCase(std::string_view text);
    /// Empty pieces are kept, so there is always at least one.
    static std::vector<std::string> split(std::string_view text, char separator);
};

} // namespace ks::utils
