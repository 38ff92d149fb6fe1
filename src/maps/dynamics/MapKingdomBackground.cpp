/*
 * Takes the level from the player's rank at each activation and leaves showing it to
 * `MapKingdomRenderer`.
 */
#include "maps/dynamics/MapKingdomBackground.h"

#include "common/Global.h"
#include "common/campaign/Rank.h"
#include "engine/dynamics/MetaData.h"
#include "maps/display/MapKingdomRenderer.h"

namespace ks::maps {

void MapKingdomBackground::defineClass() {
    engine::MetaData::beginEntityDef<MapKingdomBackground, MapBackground>().definePrototypeProperty(
        "level", &MapKingdomBackground::level);
}

void MapKingdomBackground::createRenderers() {
    setRenderer(make<MapKingdomRenderer>());
}

void MapKingdomBackground::activate() {
    // Set ahead of the base activation, because the renderer reads it when it is activated itself.
    level = common::Global::rank().level();
    MapBackground::activate();
}

} // namespace ks::maps
