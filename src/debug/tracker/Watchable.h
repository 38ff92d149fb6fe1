#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace ks::debug {

/// An object whose properties the `DebugTracker` can read by name.
class Watchable {
public:
    virtual ~Watchable() = default;

    /// None when it has no such property.
    virtual std::optional<Value> property(std::string_view name) const = 0;
    virtual std::string toString() const = 0;
};

} // namespace ks::debug
