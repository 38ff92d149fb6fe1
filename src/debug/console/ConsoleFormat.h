#pragma once

#include "platform/text/TextFormat.h"

namespace ks::debug {

/// The fixed-pitch type of the developers' instruments.
inline TextFormat consoleFormat(double size, std::uint32_t colour) {
    return {.font = "Courier New", .size = size, .color = colour};
}

} // namespace ks::debug
