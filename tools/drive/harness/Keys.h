#pragma once

#include "platform/display/InputEvents.h"

#include <string_view>

namespace ks::drive {

struct Chord {
    int keyCode = 0;
    int charCode = 0;
    Modifiers modifiers;
};

/// Reads "Ctrl+Shift+A". Throws `ArgumentError` for a key that has no such name.
Chord parseChord(std::string_view text);

/// The key that types a character on a US keyboard; its code is 0 for a character that has no key of its own.
Chord chordTyping(char character);

} // namespace ks::drive
