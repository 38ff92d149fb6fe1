/*
 * Looks a level's index up in two short lists and builds its exceptions from them; an index in
 * neither gets the ordinary rules.
 */
#include "games/LevelTuning.h"

#include <algorithm>

namespace ks::games {

namespace {
constexpr int FORGIVING_LEVELS[] = {15, 32, 98, 111, 112, 116, 123, 136, 145, 149, 159};
constexpr int FAR_REACHING_LEVELS[] = {19, 76};
constexpr double FAR_REACH = 1.6;

bool checkLevelSaveOnce(int levelIndex) {
    return std::ranges::count(FORGIVING_LEVELS, levelIndex) > 0;
}
} // namespace

LevelTuning LevelTuning::ofLevel(int levelIndex) {
    // Level 76 gets a reach of 1.6 without `saveOnce`, level 15 the reverse.
    return {.saveOnce = checkLevelSaveOnce(levelIndex),
            .conditionReach = std::ranges::count(FAR_REACHING_LEVELS, levelIndex) > 0 ? FAR_REACH : 1};
}

} // namespace ks::games
