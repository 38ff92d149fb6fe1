/*
 * Empties a panel before it goes: children that are `MapComponent`s are destroyed, others are
 * merely detached, and then the map reference is dropped.
 */
#include "maps/hud/MapComponent.h"

#include "maps/Map.h"

namespace ks::maps {

MapComponent::MapComponent(Map* map, DisplayObjectContainer* parent, double x, double y)
    : Component(parent, x, y), _map(map) {}

void MapComponent::tearDown() {
    while (numChildren() > 0)
        if (const auto panel = std::dynamic_pointer_cast<MapComponent>(removeChildAt(0)))
            panel->destroy();
    _map = nullptr;
    Component::tearDown();
}

} // namespace ks::maps
