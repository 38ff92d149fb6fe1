/*
 * Saves just those of its two values that are set, which keeps an unset one distinct from an empty
 * string. The base class is not called, so nothing else is kept.
 */
#include "maps/dynamics/MapPlayer.h"

#include "engine/dynamics/MetaData.h"

namespace ks::maps {

void MapPlayer::defineClass() {
    engine::MetaData::beginEntityDef<MapPlayer, Entity>();
}

void MapPlayer::save(engine::Bundle& bundle) const {
    if (startNodeTag)
        bundle.putString("startNodeTag", *startNodeTag);
    if (prevMapArea)
        bundle.putString("prevMapArea", *prevMapArea);
}

void MapPlayer::restore(const engine::Bundle& bundle) {
    bundle.read("startNodeTag", startNodeTag);
    bundle.read("prevMapArea", prevMapArea);
}

} // namespace ks::maps
