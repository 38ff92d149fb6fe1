#pragma once

#include <optional>
#include <string_view>

namespace ks::inline platform {

/// How an object's picture is combined with what lies beneath it.
enum class BlendMode {
    Normal,
    Layer, ///< as Normal, but the children are first combined among themselves
    Add,
    Subtract,
    Multiply,
    Screen,
    Overlay,
    Alpha, ///< multiplies the alpha of the enclosing layer or bitmap by the object's own
    Erase, ///< the opposite of Alpha
};

/// By its name in lower case.
std::optional<BlendMode> blendModeNamed(std::string_view name);

} // namespace ks::inline platform
