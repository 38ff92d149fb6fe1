#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace ks::inline platform {

/// The stored copies of one store: the current one and the one before it. Whenever a write is cut short, one of
/// them is whole. A damaged copy is set aside, never overwritten. Operations throw `DiskError`.
class StoreFile {
public:
    /// Any module and name are safe: they cannot reach outside `folder`, or meet another pair's file.
    StoreFile(const std::filesystem::path& folder, std::string_view module, std::string_view name);

    const std::filesystem::path& path() const { return current; }

    /// The newest copy that is whole, or none.
    std::optional<Value> load() const;
    void save(const Value& data) const;
    void erase() const;

private:
    std::filesystem::path current;
    std::filesystem::path previous;
};

} // namespace ks::inline platform
