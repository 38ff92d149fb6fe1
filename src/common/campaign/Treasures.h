#pragma once

#include "common/campaign/RecordTable.h"
#include "common/campaign/TreasureItem.h"

namespace ks::common {

/// Every treasure. `Global` holds the one instance, which no shipped table fills.
class Treasures final : public engine::ISerializable {
public:
    /// The table has no header row; its columns are name, display name and description. Only 300 rows count.
    void addFromCSV(std::string_view csv);

    /// None for an unknown name.
    std::shared_ptr<TreasureItem> getTreasureItem(std::string_view name) const { return table.find(name); }
    int totalItems() const { return int(table.rows.size()); }
    bool hasUnlockedAll() const;

    void resetAll();
    /// Drops every item.
    void destroy() { table.rows.clear(); }

    /// Items are matched by position, so a saved list of another length is ignored.
    void serialize(engine::Bundle& bundle) const override;
    void deserialize(const engine::Bundle& bundle) override;

private:
    RecordTable<TreasureItem> table;
};

} // namespace ks::common
