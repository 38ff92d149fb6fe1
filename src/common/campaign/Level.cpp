/*
 * Answers questions about a castle from its code and keeps the player's results on it. Objectives
 * and projectiles are read from the first player entity, which is parsed on demand and then kept.
 * Results live apart from the code, so resetting or loading them leaves that entity alone.
 */
#include "common/campaign/Level.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::common {

using utils::DigitCryptor;

Level::Level(std::string name, std::string code, std::string prettyName, std::string_view group)
    : CodedRecord(std::move(name), std::move(code), std::move(prettyName)), heldGroup(group) {}

std::span<const BundlePtr> Level::playerList(std::string_view key) const {
    // Once found, the player is kept, so a later change of `code` does not show in these lists. A
    // level without a player is parsed again at each call.
    if (!player)
        if (const std::vector<BundlePtr> players = findEntities("Player"); !players.empty())
            player = players.front();
    return player ? player->bundles(key) : std::span<const BundlePtr>();
}

int Level::totalObjectives() const {
    return int(playerList("objectives").size());
}

int Level::totalProjectiles() const {
    // The sum is a double so that endless projectiles can't overflow an int. Piles of 3 and 5 give
    // 8, and anything too large is capped at `INFINITE_PROJECTILES`.
    double total = 0;
    for (const BundlePtr& projectile : playerList("projectiles"))
        total += projectile->getBool("isInfinite") ? INFINITE : projectile->getInt("total");
    return toInt32(std::min<double>(total, INFINITE_PROJECTILES));
}

int Level::totalBlockCount(std::string_view classname, std::string_view targetname) const {
    return int(findEntities(classname, targetname).size());
}

int Level::shots() const {
    return toInt32(results.shots.value());
}

bool Level::getObjectiveComplete(int objective) const {
    return objective >= 0 && objective < std::ssize(objectives) && objectives[objective].value() == 1;
}

void Level::setObjectiveComplete(int objective, bool complete) {
    // With two flags held, objective 2 is appended, 0 and 1 are overwritten, and 3 is ignored.
    if (objective == std::ssize(objectives))
        objectives.emplace_back(complete);
    else if (objective >= 0 && objective < std::ssize(objectives))
        objectives[objective].setValue(complete);
}

int Level::totalCompletedObjectives() const {
    int total = 0;
    // The flag is asked first, so that counting medals never parses the code of a level that has none.
    for (int objective = 0; objective < std::ssize(objectives); ++objective)
        total += getObjectiveComplete(objective) && objective < totalObjectives();
    return total;
}

void Level::reset() {
    results = Results();
    // The flags are cleared but not removed, so the list keeps its length.
    std::ranges::fill(objectives, DigitCryptor(0));
}

void Level::serialize(Bundle& bundle) const {
    if (!completed())
        return;
    bundle.putBool("completed", true);
    bundle.putInt("shots", shots());
    bundle.putFloat("score", score());
    std::vector<bool> flags;
    for (const DigitCryptor& flag : objectives)
        flags.push_back(flag.value() != 0);
    bundle.putBoolArray("objectives", std::move(flags));
    if (usedBackup()) {
        bundle.putBool("usedBackup", true);
        bundle.putFloat("backupPercent", backupPercent());
    }
}

void Level::deserialize(const Bundle& bundle) {
    // A key that is absent leaves the present value. As an uncompleted level writes nothing,
    // loading its bundle clears no earlier results; that takes `reset`.
    if (bundle.contains("completed"))
        setCompleted(bundle.getBool("completed"));
    if (bundle.contains("shots"))
        setShots(bundle.getInt("shots"));
    if (bundle.contains("score"))
        setScore(bundle.getFloat("score"));
    if (bundle.contains("usedBackup"))
        setUsedBackup(bundle.getBool("usedBackup"));
    if (bundle.contains("backupPercent"))
        setBackupPercent(bundle.getFloat("backupPercent"));
    if (const auto flags = bundle.getBoolArray("objectives")) {
        // Stored flags replace the whole list, whatever its length was.
        objectives.clear();
        for (const bool flag : *flags)
            objectives.emplace_back(flag);
    }
}

} // namespace ks::common
