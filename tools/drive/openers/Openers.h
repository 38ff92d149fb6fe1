#pragma once

#include <string_view>

/// What the `open` step can put on the stage. Each takes the rest of the line.
namespace ks::drive {

void open(std::string_view what);

void openClip(std::string_view arguments);

} // namespace ks::drive
