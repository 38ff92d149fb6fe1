#pragma once

#include <cstdint>

namespace ks::classic::physics {

/// The colours of a space's debug drawing in the translucent style.
struct DebugColours {
    uint32_t dynamicBodyColor = 0xFFFFFF;
    uint32_t staticBodyColor = 0x99FF99;
    uint32_t jointColor = 0xFFFF00;
    uint32_t sleepingBodyColor = 0x99FFFF;
};

} // namespace ks::classic::physics
