#pragma once

#include "engine/dynamics/Bundle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ks::common {

/// The rows of the level table or of the map table, in load order. An empty group stands for all of them.
template <class Record>
class RecordTable {
public:
    using Pointer = std::shared_ptr<Record>;

    /// Of two records with one id, the later counts.
    Pointer find(std::string_view id) const {
        const auto found =
            std::find_if(rows.rbegin(), rows.rend(), [id](const Pointer& row) { return row->name == id; });
        return found == rows.rend() ? nullptr : *found;
    }

    std::vector<Pointer> inGroup(std::string_view group) const {
        std::vector<Pointer> members = rows;
        std::erase_if(members, [group](const Pointer& row) { return !group.empty() && row->group() != group; });
        return members;
    }

    template <class Count>
    int sum(std::string_view group, Count count) const {
        int total = 0;
        for (const Pointer& row : inGroup(group))
            total += std::invoke(count, *row);
        return total;
    }

    /// Each record that has something to save, under its id.
    void serialize(engine::Bundle& bundle) const {
        for (const Pointer& row : rows)
            if (const engine::BundlePtr saved = engine::makeBundle(*row); !saved->isEmpty())
                bundle.putBundle(row->name, saved);
    }

    std::vector<Pointer> rows;
};

} // namespace ks::common
