#pragma once

#include <string_view>

using PangoContext = struct _PangoContext;

namespace ks::inline platform {

struct Typeface {
    const char* family;
    bool bold = false;
};

/// The face that we ship for a font name used by a screen or a clip.
Typeface typefaceNamed(std::string_view font);

/// Sets text in the shipped fonts, without hinting, so that measures are the same at every scale.
PangoContext* typesetter();

} // namespace ks::inline platform
