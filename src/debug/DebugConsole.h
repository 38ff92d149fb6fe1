#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ks::debug {

/// The on-screen window that shows the log. Owned by `Debug`. Built without a stage it is inert.
class DebugConsole : public Object {
public:
    bool isOpen() const { return false; }
    void open() {}
    void output(const std::string&, std::optional<std::uint32_t> = {}) {}
};

} // namespace ks::debug
