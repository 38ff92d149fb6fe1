#pragma once

#include "classic/game2/enums/DizeroCode.h"

#include <string>
#include <vector>

namespace ks::classic {
struct ModuleEdition;
}

/// What proves the castles of classic game 2. The solver and the tests share it; the game never reads it.
namespace ks::classic::game2::proof {

/// A castle as a player first meets it: its code allows only the projectiles that are unlocked by then.
struct CampaignCastle {
    const ModuleEdition* edition;
    unsigned province, dizero;
    std::string name;
    DizeroCode code;

    /// "base-7-3" or "expansion-0-5".
    std::string id() const;
};

/// In the order of play. Needs a `Runtime`.
std::vector<CampaignCastle> campaignOf(const ModuleEdition& edition);

} // namespace ks::classic::game2::proof
