#pragma once

#include <string>

namespace ks::inline platform {

/// What kind of machine the game is running on. Tests choose one to reach phone behaviour on a desktop.
struct DeviceProfile {
    std::string os;
    std::string manufacturer;
    /// Whether there is a pointer that hovers. Without one, input is by touch.
    bool hasCursor = true;

    static DeviceProfile desktop() { return {"Linux", "Linux"}; }
    static DeviceProfile androidPhone() { return {"Linux", "Android Linux", false}; }
    static DeviceProfile iosPhone() { return {"iPhone OS", "iOS", false}; }
};

} // namespace ks::inline platform
