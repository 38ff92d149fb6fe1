#pragma once

#include <string_view>

namespace ks::maps {

/// What the pointer does to a node, or to a region of an island. An island adds the parameter "mapArea".
struct NodeEvent {
    static constexpr std::string_view SELECTED = "selected";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
};

} // namespace ks::maps
