/*
 * Holds the fewest shots for each castle and works out medals, tallies, the open territory and the
 * ammunition from them on request, so these cannot go stale. The two flags for endings already
 * shown are the only other progress kept. Changes stay in memory until `save`.
 */
#include "classic/game1/shell/BonanzoProgress.h"

#include "classic/game1/trebuchet/StoneType.h"
#include "utils/SaveUtil.h"

namespace ks::classic::game1 {
namespace {

/// How the store writes that a castle still stands.
constexpr uint32_t NOT_CRUSHED = std::numeric_limits<uint32_t>::max();

constexpr std::array<StoneType, BonanzoProgress::TERRITORIES> AMMUNITION_BY_TERRITORY{
    STONE_SMALL_CLUSTER, STONE_MEDIUM_CLUSTER, STONE_LARGE_CLUSTER, STONE_BOMB_CLUSTER, STONE_BOMB_CLUSTER};

} // namespace

void BonanzoProgress::load(const utils::SaveUtil& store) {
    reset();
    const Value counts = store.getData("castlesCrushed");
    // An entry that is not a number falls back to the marker, which fails the range test just as a
    // negative number does; the castle then stays uncrushed after the `reset` above.
    for (size_t level = 0; level < castlesCrushed.size(); ++level)
        if (const double shots = counts[level].numberOr(NOT_CRUSHED); shots >= 0 && shots < NOT_CRUSHED)
            castlesCrushed[level] = toUint32(shots);
    alreadyWon = store.exists("alreadyWon");
    alreadyWonGold = store.exists("alreadyWonGold");
}

void BonanzoProgress::save(utils::SaveUtil& store) const {
    Value counts = Value::list();
    for (const auto& shots : castlesCrushed)
        counts.push(shots.value_or(NOT_CRUSHED));
    // Derived values, written for the store's sake: `load` does not read them back.
    store.setData("levels", unlockedLevels());
    store.setData("projectiles", unlockedProjectiles());
    store.setData("castlesCrushed", counts);
    store.setData("alreadyWon", alreadyWon);
    store.setData("alreadyWonGold", alreadyWonGold);
    store.save();
}

void BonanzoProgress::reset() {
    castlesCrushed = {};
    alreadyWon = alreadyWonGold = false;
}

void BonanzoProgress::recordCrush(int level, uint32_t shots) {
    // At a first crush there is no best, so `shots` is compared with itself.
    castlesCrushed.at(level) = std::min(shots, bestShots(level).value_or(shots));
}

bool BonanzoProgress::claimEnding() {
    const Tally all = total();
    // If the first claim already finds gold everywhere, both flags are set together and there is
    // one ending, not two.
    if (!all.allCrushed() || (alreadyWon && (alreadyWonGold || !all.allGold())))
        return false;
    alreadyWon = true;
    alreadyWonGold = all.allGold();
    return true;
}

Medal BonanzoProgress::medal(int level) const {
    // An uncrushed castle is rated as if it had taken the largest possible number of shots.
    return getMedalNum(bestShots(level).value_or(NOT_CRUSHED), levels.at(level).medals);
}

// `end` is not included: territory 1 runs from 6 to 16, which is castles 6 to 15.
BonanzoProgress::Tally BonanzoProgress::tally(int first, int end) const {
    Tally counts{.castles = end - first};
    for (int level = first; level < end; ++level) {
        counts.crushed += bestShots(level).has_value();
        counts.gold += medal(level) == Medal::GOLD;
    }
    return counts;
}

int BonanzoProgress::unlockedLevels() const {
    const int crushed = total().crushed;
    int last = 0;
    // Castles count wherever they were crushed: 15 in all open territory 1, and 16 open territory
    // 2. The bound keeps the closing entry, 50, from being taken for a territory.
    while (last + 1 < TERRITORIES && crushed >= TERRITORY_STARTS[last + 1])
        ++last;
    return last;
}

int BonanzoProgress::unlockedProjectiles() const {
    const Tally all = total();
    if (all.allCrushed())
        return all.allGold() ? STONE_SUPER_BOMB_CLUSTER : STONE_SUPER_BOMB;
    return AMMUNITION_BY_TERRITORY[unlockedLevels()];
}

} // namespace ks::classic::game1
