#pragma once

#include <string_view>

namespace ks::engine {

/// The names under which a HUD tells its screen what the player chose.
struct HUDEvent {
    static constexpr std::string_view EXIT = "exit";
    static constexpr std::string_view RESET = "reset";
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view FINISH = "finish";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view LEVEL_UP = "levelUp";
};

} // namespace ks::engine
