/*
 * Each update copies the scale of the `MapEntity` to its display objects after the base renderer's
 * own update. The pointers that `clips` hands to subclasses do not own the clips.
 */
#include "maps/display/MapEntityRenderer.h"

#include "maps/dynamics/MapEntity.h"
#include "platform/library/MovieClip.h"

namespace ks::maps {

void MapEntityRenderer::update(Millis dt, Millis step) {
    DisplayObjectRenderer::update(dt, step);
    if (const auto* part = entity.as<MapEntity>())
        for (const auto& object : displayObjects())
            object->setScale(part->scaleX, part->scaleY);
}

std::vector<MovieClip*> MapEntityRenderer::clips() const {
    std::vector<MovieClip*> found;
    for (const auto& object : displayObjects())
        if (auto* clip = dynamic_cast<MovieClip*>(object.get()))
            found.push_back(clip);
    return found;
}

} // namespace ks::maps
