#pragma once

#include "platform/core/Error.h"

#include <functional>
#include <string>

namespace ks::test {

/// The message of the `Error` that the action throws.
inline std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace ks::test
