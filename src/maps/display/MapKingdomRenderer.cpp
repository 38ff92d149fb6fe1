/*
 * On activation, stops the renderer's clips at the frame numbered by the background's `level`,
 * which must be set by then.
 */
#include "maps/display/MapKingdomRenderer.h"

#include "maps/dynamics/MapKingdomBackground.h"
#include "platform/library/MovieClip.h"

namespace ks::maps {

void MapKingdomRenderer::activate() {
    MapEntityRenderer::activate();
    for (MovieClip* clip : clips())
        clip->gotoAndStop(entity.as<MapKingdomBackground>()->level);
}

} // namespace ks::maps
