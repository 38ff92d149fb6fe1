#pragma once

#include "common/campaign/Level.h"
#include "common/campaign/RecordTable.h"

namespace ks::common {

/// Every level of every table. `Global` holds the one instance. An empty group stands for all levels.
class Levels final : public engine::ISerializable {
public:
    /// A table has no header row; its columns are id, display name and code. Only its first 100 rows count.
    void addFromCSV(std::string_view csv, std::string_view group = {});

    /// None for an unknown id.
    std::shared_ptr<Level> getLevel(std::string_view id) const { return table.find(id); }
    /// Throws `RangeError` for an index outside the table.
    std::shared_ptr<Level> getLevelByID(int index) const;
    std::vector<std::string> getLevelNames() const;

    int totalLevels() const { return int(table.rows.size()); }
    int totalLevelsByGroup(std::string_view group) const;
    /// False for a group without levels.
    bool hasCompletedAll(std::string_view group = {}) const;
    int getMaxScore(std::string_view group = {}) const;
    int totalBlockCount(std::string_view classname, std::string_view targetname = {},
                        std::string_view group = {}) const;

    void resetAll(std::string_view group = {});
    /// Drops every level.
    void destroy() { table.rows.clear(); }

    void serialize(Bundle& bundle) const override { table.serialize(bundle); }
    void deserialize(const Bundle& bundle) override;

private:
    RecordTable<Level> table;
};

} // namespace ks::common
