#pragma once

#include "maps/display/MapEntityRenderer.h"

namespace ks::maps {

/// Draws a `TrailNode` as a white line. A trail without points shows nothing.
class TrailRenderer : public MapEntityRenderer {
public:
    void activate() override;
};

} // namespace ks::maps
