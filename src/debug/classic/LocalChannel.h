#pragma once

#include <string_view>

namespace ks::debug {

/// A line to another program on this machine. The application has none; a host that does provides one to the `Runtime`.
class LocalChannel {
public:
    virtual ~LocalChannel() = default;

    /// False when no program is listening under that connection name.
    virtual bool send(std::string_view connection, std::string_view method, std::string_view argument) = 0;
};

} // namespace ks::debug
