#pragma once

#include "maps/display/MapEntityRenderer.h"

namespace ks::maps {

/// Shows the frame of a `MapKingdomBackground`'s rank level. Level 0 shares the first frame with level 1.
class MapKingdomRenderer : public MapEntityRenderer {
public:
    using MapEntityRenderer::MapEntityRenderer;

    void activate() override;
};

} // namespace ks::maps
