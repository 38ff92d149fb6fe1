/*
 * Text helpers that take UTF-8 but count in UTF-16 units, in which a character of four bytes
 * counts as two. `firstCharacter` finds where a character ends, and `length`, `trimCharacters` and
 * `addAt` walk along the text with it. `toLowerCase` and `toUpperCase` change ASCII letters alone,
 * while `equal` relies on `utf8::lowerCase`.
 */
#include "utils/StringUtil.h"

#include "platform/core/Value.h"
#include "platform/text/Utf8.h"
#include "utils/NumberUtil.h"

#include <algorithm>

namespace ks::utils {
namespace {

constexpr std::string_view WHITESPACE = " \n\t\r";
constexpr std::size_t BYTES_OF_A_SURROGATE_PAIR = 4;

std::string_view firstCharacter(std::string_view text) {
    // Starts at 1, so a walk moves on even at a stray byte. Further bytes of a character have the
    // form 10xxxxxx: "é" is C3 A9, and A9 & C0 is 80, so its size is 2.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return text.substr(0, size);
}

std::string withLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // From 'A' to 'a', 'D' becomes 68 - 65 + 97 = 100, which is 'd'. Bytes of longer
        // characters lie outside the range and stay whole.
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    }
    return result;
}

// Calls back into `objectToString` for a record within a record, so nested ones are written in the
// same form.
std::string valueForm(const Value& value) {
    if (value.isText())
        return '"' + value.toText() + '"';
    return value.isRecord() ? StringUtil::objectToString(value) : value.toText();
}

} // namespace

std::size_t StringUtil::length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const std::size_t size = firstCharacter(text).size();
        units += size == BYTES_OF_A_SURROGATE_PAIR ? 2 : 1;
        text.remove_prefix(size);
    }
    return units;
}

std::string StringUtil::trimFront(std::string_view text) {
    // In a text of nothing but whitespace the search gives `npos`, which `min` turns into the
    // size, as `substr` would throw on it.
    return std::string(text.substr(std::min(text.find_first_not_of(WHITESPACE), text.size())));
}

std::string StringUtil::trimEnd(std::string_view text) {
    const std::size_t last = text.find_last_not_of(WHITESPACE);
    // `last` is a position and `substr` wants a count: for " ab " it is 2, and 3 characters are
    // kept.
    return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string StringUtil::trimCharacters(std::string_view text, std::initializer_list<std::string_view> characters) {
    std::string kept;
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        // An entry of several characters, or of one that takes two units, matches nothing: with
        // "a" and "bc" given, "abc" becomes "bc".
        const auto matches = [&](std::string_view entry) { return entry == character && length(entry) == 1; };
        if (std::none_of(characters.begin(), characters.end(), matches))
            kept += character;
        text.remove_prefix(character.size());
    }
    return kept;
}

std::string StringUtil::addAt(std::string_view text, int position, std::string_view insertion) {
    std::size_t offset = 0;
    // `position` counts units and `offset` bytes. A position inside a surrogate pair lands behind
    // the whole character, one beyond the end appends, and zero or less inserts in front.
    while (position > 0 && offset < text.size()) {
        const std::size_t size = firstCharacter(text.substr(offset)).size();
        position -= size == BYTES_OF_A_SURROGATE_PAIR ? 2 : 1;
        offset += size;
    }
    return std::string(text).insert(offset, insertion);
}

std::string StringUtil::percent(double fraction, int decimals) {
    return NumberUtil::percent(fraction, decimals);
}

bool StringUtil::equal(std::string_view first, std::string_view second, bool caseSensitive) {
    // Lengths are compared before the case is lowered, so texts of different length differ even if
    // their lower case agrees.
    if (length(first) != length(second))
        return false;
    return caseSensitive ? first == second : utf8::lowerCase(first) == utf8::lowerCase(second);
}

std::string StringUtil::objectToString(const Value& record) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : record.members())
        entries.emplace_back(key, valueForm(value));
    // In the order of their 16-bit units, in which a character beyond the first 65,536 sorts before U+E000.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return utf8::units(a.first) < utf8::units(b.first); });
    // Each entry brings its own comma, the last included: `{ a:1, b:"x", }`. An empty record gives
    // `{ }`.
    std::string text = "{ ";
    for (const auto& [key, form] : entries)
        text += key + ":" + form + ", ";
    return text + "}";
}

std::string StringUtil::toLowerCase(std::string_view text) {
    return withLetters(text, 'A', 'a');
}

std::string StringUtil::toUpperCase(std::string_view text) {
    return withLetters(text, 'a', 'A');
}

std::vector<std::string> StringUtil::split(std::string_view text, char separator) {
    // Begins with one empty piece, so an empty text gives one piece, and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

} // namespace ks::utils
