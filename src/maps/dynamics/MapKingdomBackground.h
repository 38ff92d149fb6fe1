#pragma once

#include "maps/dynamics/MapBackground.h"

namespace ks::maps {

/// A background that grows with the player's rank.
class MapKingdomBackground : public MapBackground {
public:
    static void defineClass();

    void activate() override;

    /// The rank's level at the last activation.
    int level = 0;

protected:
    void createRenderers() override;
};

} // namespace ks::maps
