#pragma once

#include "engine/dynamics/StateEntity.h"

namespace ks::maps {

class MapKernel;

/// The base of what stands on a map. By itself it is a decorative part, such as a house or a boat.
class MapEntity : public engine::StateEntity {
public:
    static void defineClass();

    /// Null unless the entity lives in a `MapKernel`.
    MapKernel* mapKernel() const;

    double scaleX = 1;
    double scaleY = 1;

protected:
    void createRenderers() override;
};

} // namespace ks::maps
