/*
 * Keeps one constant table for each edition and picks between them by the context's expansion
 * flag. The tables and the link arrays they point into have static storage, so a reference from
 * `of` stays valid for the whole run and can be kept.
 */
#include "classic/game2/ShellEdition.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/progress/AchievementTable.h"

namespace ks::classic::game2 {
namespace {

using enum MenuLink::Column;

constexpr MenuLink BASE_LINKS[] = {
    {"kpsbz_btn", "game1Expansion", Side, "Play Keepsmash: Bonanzo"},
    {"iPad_btn", "tabletEdition", Side, "Keepsmash HD coming soon"},
};

// The same button name can lead elsewhere in the other edition: `kpsbz_btn` opens `game1Expansion`
// there and `game2` here. Two rows here also share the link `game2`, so only the button identifies
// a row within a table.
constexpr MenuLink BONANZO_LINKS[] = {
    {"kps2_btn", "game2", Main, "Go to Keepsmash 2"},
    {"kpsbz_btn", "game2", Side, "Play Keepsmash 2"},
    {"android_btn", "androidEdition", Side, "Check out the Android version"},
};

constexpr ShellEdition BASE_SHELL{
    .title = "Keepsmash 2",
    .version = "1.3",
    .symbols = {.menu = "MainMenuKPS2",
                .intro = "StoryIntro",
                .map = "MapKPS2",
                .end = "StoryEnd",
                .achievementList = "AchievementsKPS2",
                .achievementItem = "AchievementItemKPS2",
                .achievementNotice = "AchievementPopupKPS2",
                .studioLogo = "BriskoLogo"},
    .achievements = BASE_ACHIEVEMENTS,
    .menuLinks = BASE_LINKS,
    .hasPreloader = false,
    .hasSharing = false,
    .presentsUnlocks = true,
    .popInterval = 200,
    .popsKeepTheirPlace = true,
};

// The last two values work together. If the second of three castles is already on the map, the
// first and third appear 100 ms apart here, but 400 ms apart with the base values, where the gap
// is kept.
constexpr ShellEdition BONANZO_SHELL{
    .title = "Keepsmash 2 Bonanzo",
    .version = "1.0.15",
    .symbols = {.menu = "MainMenuKPS2BZ",
                .intro = "StoryIntroKPS2BZ",
                .map = "MapKPS2BZ",
                .end = "StoryEndKPS2BZ",
                .achievementList = "AchievementsKPS2BZ",
                .achievementItem = "AchievementItem",
                .achievementNotice = "AchievementPopup",
                .studioLogo = "BriskoLogoKPS2BZ"},
    .achievements = BONANZO_ACHIEVEMENTS,
    .menuLinks = BONANZO_LINKS,
    .hasPreloader = true,
    .hasSharing = true,
    .presentsUnlocks = false,
    .popInterval = 100,
    .popsKeepTheirPlace = false,
};

} // namespace

const ShellEdition& ShellEdition::of(const GameContext& context) {
    return context.isExpansion() ? BONANZO_SHELL : BASE_SHELL;
}

} // namespace ks::classic::game2
