#pragma once

#include "common/campaign/MapData.h"
#include "common/campaign/RecordTable.h"

namespace ks::common {

/// Every area of the world map. `Global` holds the one instance. An empty group stands for all areas.
class MapsData final : public engine::ISerializable {
public:
    /// The table has a header row and at most 99 areas. Its columns are Dev ID, Name, Code, Start Level, Parent,
    /// Left Map, Right Map, Unlocks, Group, Intro Cutscene and Outro Cutscene.
    void addFromCSV(std::string_view csv);

    /// None for an unknown id.
    std::shared_ptr<MapData> getMap(std::string_view id) const { return table.find(id); }
    int totalMaps() const { return int(table.rows.size()); }

    /// Locks all but the areas that a new game starts with.
    void resetAll();
    /// Whether there is such an area and it was locked.
    bool unlockMap(std::string_view id);

    /// Both pass over areas without level nodes, such as the island overview.
    bool completedAllLevels(std::string_view group = {}) const;
    bool completedAllObjectives(std::string_view group = {}) const;

    int totalLevels(std::string_view group = {}) const;
    int totalCompletedLevels(std::string_view group = {}) const;
    int totalObjectives(std::string_view group = {}) const;
    int totalCompletedObjectives(std::string_view group = {}) const;
    int totalCompletedMaps(std::string_view group = {}) const;

    /// Logs the objective totals, for a level designer.
    void outputObjectiveCount(std::string_view group = {}) const;

    /// Drops every area.
    void destroy() { table.rows.clear(); }

    void serialize(Bundle& bundle) const override { table.serialize(bundle); }
    /// Also counts the completed levels of the saved areas into `Global::lastDeserialisedLength()`.
    void deserialize(const Bundle& bundle) override;

    /// The areas that `resetAll()` unlocks.
    std::vector<utils::StringCryptor> defaultUnlockedMaps{utils::StringCryptor("campaign"),
                                                          utils::StringCryptor("grassland")};
    /// The areas that the last completed area unlocked. The shell fills it, and the map highlights and empties it.
    std::vector<utils::StringCryptor> curUnlockedMaps;

private:
    bool allPlayableAreas(std::string_view group, bool (MapData::*test)() const) const;

    RecordTable<MapData> table;
};

} // namespace ks::common
