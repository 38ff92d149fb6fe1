#pragma once

#include "common/campaign/CodedRecord.h"
#include "utils/DigitCryptor.h"
#include "utils/StringCryptor.h"

#include <functional>
#include <optional>

namespace ks::common {

class Level;

/// One area of the world map, and whether the player has unlocked it. `MapsData` holds it for the whole run. Its
/// totals are over the levels of `Global::levels()` that its level nodes name. An empty text stands for none.
class MapData : public CodedRecord {
public:
    MapData(std::string name, std::string code, std::string prettyName = {}, std::string group = {});

    const std::string& group() const { return groupName; }
    const std::string& getParentMap() const { return parent; }

    bool locked() const { return lockedFlag.value() != 0; }
    void setLocked(bool locked) { lockedFlag.setValue(locked); }
    void reset() { setLocked(true); }

    /// Both need at least one level node, and every node to name a level.
    bool completedAllLevels() const;
    bool completedAllObjectives() const;

    /// The number of level nodes, whether or not they name a level.
    int totalLevels() const { return int(nodeLevelNames().size()); }
    int totalCompletedLevels() const;
    int totalObjectives() const;
    /// The area's medals.
    int totalCompletedObjectives() const;
    int totalObjectivesForCompletedLevels() const;

    /// Writes nothing while the area is locked.
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    /// The level whose node is open from the start.
    std::string startLevel;
    /// The area shown on leaving this one, and those reached by panning.
    std::string parent, leftMap, rightMap;
    /// The areas that completing this one unlocks.
    std::vector<utils::StringCryptor> mapsToUnlock;
    /// Names of cutscenes.
    std::string intro, outro;

private:
    const std::vector<std::string>& nodeLevelNames() const;
    int sum(const std::function<int(const Level&)>& count) const;

    std::string groupName;
    utils::DigitCryptor lockedFlag{1};
    mutable std::optional<std::vector<std::string>> levelNames;
    mutable std::optional<utils::DigitCryptor> objectiveCount;
};

} // namespace ks::common
