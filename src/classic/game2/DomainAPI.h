#pragma once

#include <string_view>

namespace ks::classic::game2 {

/// Whom this build of the game is for.
struct DomainAPI {
    static constexpr bool TARVEX = true;
    /// The menus then link to the partner's arcade.
    static constexpr bool ZENTO_ARCADE = false;
    static constexpr std::string_view domain = TARVEX ? "tarvex" : "";
};

} // namespace ks::classic::game2
