#pragma once

#include "platform/display/Pixels.h"

#include <optional>
#include <string>
#include <string_view>

namespace ks::inline platform {

/// Nothing if `bytes` are not a whole PNG file.
std::optional<Pixels> pixelsFromPng(std::string_view bytes);
std::string pngFromPixels(const Pixels& pixels);

} // namespace ks::inline platform
