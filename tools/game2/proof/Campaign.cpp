/*
 * Builds the list of castles that a campaign offers, each with the projectiles a player has by
 * then. It sets up a temporary game context, loads the levels, walks the provinces in order until
 * one has no castles, and copies out names and codes before the context is destroyed.
 */
#include "proof/Campaign.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/Levels.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace ks::classic::game2::proof {
namespace {

unsigned projectilesUnlockedIn(unsigned province, const Edition& rules) {
    // The count depends on the province alone: in the base game province 2 has 3 projectiles. `at`
    // throws for a sixth expansion province.
    constexpr std::array EXPANSION{6u, 11u, 11u, 15u, 15u};
    return rules.hasExpansionContent ? EXPANSION.at(province) : province + 1;
}

} // namespace

std::string CampaignCastle::id() const {
    // Editions are told apart by address, so a copy of `KPS2` would be named "expansion".
    return fmt::format("{}-{}-{}", edition == &KPS2 ? "base" : "expansion", province, dizero);
}

std::vector<CampaignCastle> campaignOf(const ModuleEdition& edition) {
    const auto context = make<GameContext>(edition);
    const auto levels = make<Levels>(context->rules.campaign);
    levels->init(context->library());
    Runtime::current().advanceFrames(1);

    const auto& catalogue = context->rules.projectileMaterial().projectiles;
    std::vector<CampaignCastle> castles;
    for (unsigned province = 0; levels->castlesPerProvince(province) > 0; ++province) {
        for (unsigned dizero = 0; dizero < levels->castlesPerProvince(province); ++dizero) {
            DizeroCode code;
            code.fromString(levels->getLevelCode(province, dizero).value());
            code.projectiles->assign(catalogue.begin(),
                                     catalogue.begin() + projectilesUnlockedIn(province, context->rules));
            // The entry keeps a pointer to the edition, which has to outlive the list.
            castles.push_back({&edition, province, dizero, levels->getLevelName(province, dizero), code});
        }
    }
    context->destroy();
    return castles;
}

} // namespace ks::classic::game2::proof
