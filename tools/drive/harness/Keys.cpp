/*
 * Translates key names and characters into the codes that input events carry. One table serves
 * both directions: parsing a chord strips its modifier prefixes and looks up the rest by name,
 * while typing looks up by character. Letters and digits are not in the table, because their codes
 * follow from the characters themselves.
 */
#include "harness/Keys.h"

#include "platform/core/Error.h"

#include <cctype>
#include <fmt/format.h>

namespace ks::drive {
namespace {

struct NamedKey {
    std::string_view name;
    int code;
    // Stays 0 for a key that types nothing.
    char character = 0;
};

constexpr NamedKey NAMED_KEYS[] = {{"Backspace", Key::BACKSPACE, '\b'},
                                   {"Tab", Key::TAB, '\t'},
                                   {"Enter", Key::ENTER, '\r'},
                                   {"Shift", Key::SHIFT},
                                   {"Ctrl", Key::CONTROL},
                                   {"Alt", Key::ALT},
                                   {"Escape", Key::ESCAPE, '\x1B'},
                                   {"Space", Key::SPACE, ' '},
                                   {"PageUp", Key::PAGE_UP},
                                   {"PageDown", Key::PAGE_DOWN},
                                   {"End", Key::END},
                                   {"Home", Key::HOME},
                                   {"Left", Key::LEFT},
                                   {"Up", Key::UP},
                                   {"Right", Key::RIGHT},
                                   {"Down", Key::DOWN},
                                   {"Insert", Key::INSERT},
                                   {"Delete", Key::DELETE, '\x7F'},
                                   {"Semicolon", Key::SEMICOLON, ';'},
                                   {"Equal", Key::EQUAL, '='},
                                   {"Comma", Key::COMMA, ','},
                                   {"Minus", Key::MINUS, '-'},
                                   {"Period", Key::PERIOD, '.'},
                                   {"Slash", Key::SLASH, '/'},
                                   {"Grave", Key::GRAVE, '`'},
                                   {"LeftBracket", Key::LEFT_BRACKET, '['},
                                   {"Backslash", Key::BACKSLASH, '\\'},
                                   {"RightBracket", Key::RIGHT_BRACKET, ']'},
                                   {"Quote", Key::QUOTE, '\''},
                                   {"Back", Key::BACK},
                                   {"F1", Key::F1}};

bool takePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

Chord namedKey(std::string_view name) {
    // Lower-cased, so "A" and "a" name the same key and only a "Shift+" prefix makes a capital.
    // The cast is needed because tolower is undefined for negative char values.
    if (name.size() == 1)
        return chordTyping(static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    for (const NamedKey& key : NAMED_KEYS)
        if (key.name == name)
            return {key.code, key.character};
    return {};
}

} // namespace

Chord parseChord(std::string_view text) {
    Modifiers held;
    // Passes repeat until one removes nothing, which allows the prefixes in any order:
    // "Shift+Ctrl+A" loses "Shift+" in the first pass and "Ctrl+" in the second, and the third
    // ends the loop. "Shift" without a plus is left for the key lookup.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        held.ctrlKey |= takePrefix(text, "Ctrl+");
        held.shiftKey |= takePrefix(text, "Shift+");
        held.altKey |= takePrefix(text, "Alt+");
    }
    const Chord key = namedKey(text);
    if (key.keyCode == 0)
        throw ArgumentError(fmt::format("There is no key named \"{}\".", text));
    // "Shift+A" gives key code 65 and character code 65; plain "A" gives 65 and 97.
    return {key.keyCode, held.shiftKey ? std::toupper(key.charCode) : key.charCode, held};
}

Chord chordTyping(char character) {
    const auto code = static_cast<unsigned char>(character);
    // A letter's key code is its capital: 'a' gives key 65 and character 97, 'A' gives 65 for both
    // and sets shift, '7' gives 55 for both.
    if (std::isalnum(code))
        return {std::toupper(code), code, {.shiftKey = std::isupper(code) != 0}};
    for (const NamedKey& key : NAMED_KEYS)
        if (key.character == character)
            return {key.code, code};
    // The character code is kept even without a key, as for ':', which the table lacks.
    return {0, code};
}

} // namespace ks::drive
