/*
 * Makes the two scales available as properties and supplies the renderer that applies them on each
 * update. Subclasses override `createRenderers` to be shown in another way.
 */
#include "maps/dynamics/MapEntity.h"

#include "engine/dynamics/MetaData.h"
#include "maps/MapKernel.h"
#include "maps/display/MapEntityRenderer.h"

namespace ks::maps {

void MapEntity::defineClass() {
    engine::MetaData::beginEntityDef<MapEntity, StateEntity>()
        .defineProperty("scaleX", &MapEntity::scaleX)
        .defineProperty("scaleY", &MapEntity::scaleY);
}

MapKernel* MapEntity::mapKernel() const {
    return kernel.as<MapKernel>();
}

void MapEntity::createRenderers() {
    setRenderer(make<MapEntityRenderer>());
}

} // namespace ks::maps
