/*
 * Builds a line from the trail's `localPoints`, which are relative to the node, so moving the node
 * needs no redrawing. The shape is set before the base activation, which then finds it in place.
 */
#include "maps/display/TrailRenderer.h"

#include "maps/dynamics/TrailNode.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace ks::maps {

void TrailRenderer::activate() {
    constexpr double THICKNESS = 3;
    const auto shape = make<Shape>();
    if (const auto& points = entity.as<TrailNode>()->localPoints; !points.empty()) {
        shape->graphics().lineStyle(THICKNESS, 0xFFFFFF);
        shape->graphics().moveTo(points.front());
        for (const Point point : points)
            shape->graphics().lineTo(point);
    }
    setDisplayObject(shape);
    MapEntityRenderer::activate();
}

} // namespace ks::maps
