#pragma once

#include "classic/game2/progress/Campaign.h"

#include <string>
#include <vector>

namespace ks::classic::game2 {

/// The projectiles that a player's progress has earned, for the campaign castles that bring no list of their own.
struct Arsenal {
    static constexpr int NONE = -1;

    const Edition& edition;
    unsigned provincesUnlocked;
    CampaignStanding standing;
    bool hasBeatUndead;

    std::vector<std::string> projectiles() const;
    /// The index of the projectile that comes up loaded. `newProvince` counts the open provinces if the last of them
    /// has just opened. `offered` is whether the castle takes this arsenal's projectiles.
    int newProjectileIndex(int newProvince, bool offered) const;
};

} // namespace ks::classic::game2
