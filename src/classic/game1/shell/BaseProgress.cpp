/*
 * Loads, saves and advances the two counts of the base edition. `recordWin` changes them in memory
 * only, so its caller must save.
 */
#include "classic/game1/shell/BaseProgress.h"

#include "platform/core/Numbers.h"
#include "utils/SaveUtil.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

constexpr int LAST_UPGRADE = BaseProgress::CASTLES / BaseProgress::CASTLES_PER_UPGRADE;

int readCount(const Value& stored, int most) {
    return toInt32(std::clamp<double>(stored.numberOr(0), 0, most));
}

} // namespace

BaseProgress BaseProgress::load(const utils::SaveUtil& store) {
    return {readCount(store.getData("levels"), CASTLES), readCount(store.getData("projectiles"), LAST_UPGRADE)};
}

void BaseProgress::save(utils::SaveUtil& store) const {
    store.setData("levels", unlockedLevels);
    store.setData("projectiles", unlockedProjectiles);
    store.save();
}

void BaseProgress::recordWin(int level) {
    // Only a win at the newest castle counts. Winning castle 2 makes the count 3 and earns the
    // first upgrade; winning castle 23 makes it 24 and earns the eighth.
    if (level == unlockedLevels && ++unlockedLevels % CASTLES_PER_UPGRADE == 0)
        unlockedProjectiles = std::min(unlockedProjectiles + 1, LAST_UPGRADE);
}

} // namespace ks::classic::game1
