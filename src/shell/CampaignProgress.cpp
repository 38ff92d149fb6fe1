/*
 * Looks up campaign levels and, after one is completed, updates the shared state in Global that
 * depends on it. recordCompletion() works from the level's record, so that has to be up to date
 * beforehand. It unlocks further areas only when the level's area is complete, and reports to
 * analytics and the scoreboard last.
 */
#include "shell/CampaignProgress.h"

#include "common/Analytics.h"
#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "debug/Debug.h"
#include "platform/core/Numbers.h"
#include "platform/online/OnlineService.h"
#include "utils/NumberUtil.h"

namespace ks::shell {
namespace {

using common::Achievements;
using common::Global;

void unlockAreasAfter(const common::MapData& area) {
    common::MapsData& areas = Global::mapsData();
    // Emptied first, so that the list holds just what this completion unlocked.
    areas.curUnlockedMaps.clear();
    for (const utils::StringCryptor& next : area.mapsToUnlock) {
        if (!areas.unlockMap(next.value()))
            continue;
        debug::Debug::debug("Unlocked map:", next.value());
        areas.curUnlockedMaps.push_back(next);
        // Only a real unlock moves the saved position, to the parent map with no node chosen.
        Global::setSavedMapArea(area.getParentMap());
        Global::setSavedMapNode("");
    }
    for (const auto key : {Achievements::COMPLETE_FIRST_AREA, Achievements::COMPLETE_CAMPAIGN,
                           Achievements::GOLD_CAMPAIGN, Achievements::DESTROY_X_DIZEROS})
        Global::achievements().submit(key);
}

} // namespace

std::shared_ptr<common::Level> levelToPlay(std::string_view name) {
    const auto level = Global::levels().getLevel(name);
    if (!level)
        debug::Debug::error("Failed to play level '" + std::string(name) + "'. No level by that name exists.");
    return level;
}

void recordCompletion(const common::Level& level, const common::MapData* area) {
    // Has to come before unlockAreasAfter(), which can empty the saved node.
    if (const std::string node = Global::savedMapNode(); !node.empty())
        Global::lastCompletedNode() = node;
    Global::rank().calc();
    Global::achievements().submit(Achievements::GET_SCORE_X, {level.score()});
    if (area && area->completedAllLevels())
        unlockAreasAfter(*area);

    const int medals = level.totalCompletedObjectives();
    Global::analytics().levelEnd(analyticsIdOf(level), medals, level.shots(), toInt32(level.score()));
    // The scoreboard takes a score only with at least one medal and a user who is no guest. The
    // level "snow_3" goes to "snow_3_score".
    if (medals > 0 && Global::vzi() && !Global::vzi()->isGuest())
        Global::vzi()->submitScoreboard(level.name + "_score", level.score());
}

std::string dueOutro(const common::Level& level, const common::MapData* area) {
    // A level without a group never brings an outro. The area is tested for null before its outro
    // is read, and an outro already played is not due again.
    const bool groupComplete = !level.group().empty() && Global::mapsData().completedAllLevels(level.group());
    return groupComplete && area && !Global::cutscenesPlayed().getBool(area->outro) ? area->outro : "";
}

std::string analyticsIdOf(const common::Level& level) {
    return utils::NumberUtil::pad(level.index, "0", 4) + "_" + level.name;
}

} // namespace ks::shell
