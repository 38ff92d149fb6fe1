#pragma once

#include "platform/core/Time.h"

#include <span>
#include <string_view>

namespace ks::classic::game2 {

class GameContext;
struct AchievementTable;

/// A button of the main menu that opens a web page.
struct MenuLink {
    enum class Column { Main, Side, None };

    std::string_view button;
    /// Its name among the library's links.
    std::string_view link;
    Column column = Column::None;
    std::string_view rollOverText = {};
};

/// Everything around the levels in which the two editions differ: start-up, menus, map and progress.
/// What differs within a level is in `Edition`.
struct ShellEdition {
    struct Symbols {
        std::string_view menu, intro, map, end, achievementList, achievementItem, achievementNotice, studioLogo;
    };

    std::string_view title;
    std::string_view version;
    Symbols symbols;
    const AchievementTable& achievements;
    std::span<const MenuLink> menuLinks;

    /// The edition starts with a loading screen, and has the logo states.
    bool hasPreloader;
    /// Castles can be shared and browsed, and the record kept online, given an online service.
    bool hasSharing;
    /// Each province brings one projectile, which its maker presents. Otherwise they come a group at a time.
    bool presentsUnlocks;

    /// Between two castles that appear on the map.
    Millis popInterval;
    /// A castle that is already there leaves a gap in that rhythm.
    bool popsKeepTheirPlace;

    static const ShellEdition& of(const GameContext& context);
};

} // namespace ks::classic::game2
