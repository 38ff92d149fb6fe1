/*
 * Works out an area's progress by looking up the levels that its level nodes name in
 * Global::levels() and adding up one figure from each. The node names and the objective total are
 * worked out once and kept, so the levels must be loaded before the first call of
 * totalObjectives(). Only the lock state is saved.
 */
#include "common/campaign/MapData.h"

#include "common/Global.h"
#include "common/campaign/Levels.h"

namespace ks::common {

MapData::MapData(std::string name, std::string code, std::string prettyName, std::string group)
    : CodedRecord(std::move(name), std::move(code), std::move(prettyName)), groupName(std::move(group)) {}

const std::vector<std::string>& MapData::nodeLevelNames() const {
    if (!levelNames) {
        levelNames.emplace();
        // A node without a name still adds an entry, so it counts in totalLevels().
        for (const BundlePtr& node : findEntities("LevelNode"))
            levelNames->push_back(node->getString("levelName").value_or(""));
    }
    return *levelNames;
}

int MapData::sum(const std::function<int(const Level&)>& count) const {
    int total = 0;
    for (const std::string& levelName : nodeLevelNames())
        if (const auto level = Global::levels().getLevel(levelName))
            total += count(*level);
    return total;
}

bool MapData::completedAllLevels() const {
    return totalLevels() > 0 && totalCompletedLevels() == totalLevels();
}

bool MapData::completedAllObjectives() const {
    // Each level adds 1 or 0. With three nodes of which one names no level, the sum is at most 2
    // and the answer is false.
    return totalLevels() > 0 && sum(&Level::completedAllObjectives) == totalLevels();
}

int MapData::totalCompletedLevels() const {
    return sum(&Level::completed);
}

int MapData::totalObjectives() const {
    if (!objectiveCount)
        objectiveCount.emplace(sum(&Level::totalObjectives));
    return int(objectiveCount->value());
}

int MapData::totalCompletedObjectives() const {
    return sum(&Level::totalCompletedObjectives);
}

int MapData::totalObjectivesForCompletedLevels() const {
    return sum([](const Level& level) { return level.completed() ? level.totalObjectives() : 0; });
}

void MapData::serialize(Bundle& bundle) const {
    // An absent key stands for locked, but deserialize() then leaves the flag alone, so the area
    // must be locked before a save is read.
    if (!locked())
        bundle.putBool("locked", false);
}

void MapData::deserialize(const Bundle& bundle) {
    if (bundle.contains("locked"))
        setLocked(bundle.getBool("locked"));
}

} // namespace ks::common
