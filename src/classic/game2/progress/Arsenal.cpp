/*
 * Works out which projectiles a campaign player holds and which one comes up loaded. Both answers
 * refer to the edition's one ordered list: earnedCount gives the length of its earned front part,
 * and newProjectileIndex points into that same order. The base edition adds one projectile for
 * each province and the expansion a group, while crushing or winning gold on all castles replaces
 * either count.
 */
#include "classic/game2/progress/Arsenal.h"

#include "classic/game2/Edition.h"
#include "classic/game2/enums/ProjectileMaterial.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr int PORTAL_INDEX = 15, BIG_ROCK_INDEX = 17;

/// The expansion hands out a craftsman's whole group at once: the indexes from `first` up to `end`.
constexpr struct Delivery { int first, end; } GROUP_BY_PROVINCE[] = {{0, 6}, {6, 11}, {6, 11}, {11, 15}, {11, 15}};

const Delivery* deliveryFor(int provinces) {
    return provinces >= 1 && provinces <= std::ssize(GROUP_BY_PROVINCE) ? &GROUP_BY_PROVINCE[provinces - 1] : nullptr;
}

size_t earnedCount(const Arsenal& arsenal) {
    const size_t all = arsenal.edition.projectileMaterial().projectiles.size();
    if (arsenal.standing.gotGoldOnAllDizeros)
        return all;
    if (!arsenal.edition.hasExpansionContent)
        return arsenal.standing.crushedAllDizeros ? PORTAL_INDEX : std::min<size_t>(arsenal.provincesUnlocked, all);
    if (arsenal.standing.crushedAllDizeros)
        return PORTAL_INDEX + 1;
    // Three open provinces pick {6, 11}, so 11 projectiles are earned and the loaded one is index
    // 6. Outside 1 to 5 there is no group and the count is 0.
    const Delivery* latest = deliveryFor(static_cast<int>(arsenal.provincesUnlocked));
    return latest ? latest->end : 0;
}

} // namespace

std::vector<std::string> Arsenal::projectiles() const {
    std::vector<std::string> codes;
    std::ranges::transform(std::span(edition.projectileMaterial().projectiles).first(earnedCount(*this)),
                           std::back_inserter(codes), [](std::string_view code) { return std::string(code); });
    // The chicken depends on the undead mode: without that win it is removed even from the full
    // list, and with it the chicken is appended to a list that was cut short.
    if (!hasBeatUndead)
        std::erase(codes, ProjectileMaterial::CHICKEN);
    else if (!standing.gotGoldOnAllDizeros)
        codes.emplace_back(ProjectileMaterial::CHICKEN);
    return codes;
}

int Arsenal::newProjectileIndex(int newProvince, bool offered) const {
    if (!edition.hasExpansionContent) {
        // Province 3 loads index 2. Province 0 gives -1 and so NONE, and indexes from 15 up need
        // gold.
        const int index = newProvince - 1;
        return index < 0 || (index >= PORTAL_INDEX && !standing.gotGoldOnAllDizeros) ? NONE : index;
    }
    // Gold comes first, so a player with both standings gets index 17 rather than 15.
    if (offered && standing.gotGoldOnAllDizeros)
        return BIG_ROCK_INDEX;
    if (offered && standing.crushedAllDizeros)
        return PORTAL_INDEX;
    const Delivery* delivery = deliveryFor(newProvince);
    return delivery ? delivery->first : NONE;
}

} // namespace ks::classic::game2
