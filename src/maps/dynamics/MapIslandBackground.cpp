/*
 * Turns the calls of `MapIslandRenderer` into output events that carry the area's name under
 * `AREA_PARAMETER`. The name is not checked: a region missing from the renderer's table arrives
 * here as an empty string and is still announced.
 */
#include "maps/dynamics/MapIslandBackground.h"

#include "engine/dynamics/MetaData.h"
#include "maps/display/MapIslandRenderer.h"
#include "maps/dynamics/NodeEvent.h"

namespace ks::maps {

void MapIslandBackground::defineClass() {
    engine::MetaData::beginEntityDef<MapIslandBackground, MapBackground>();
}

void MapIslandBackground::createRenderers() {
    setRenderer(make<MapIslandRenderer>());
}

void MapIslandBackground::select(std::string_view area) {
    fireOutputEvent(NodeEvent::SELECTED, nullptr, {{AREA_PARAMETER, area}});
}

void MapIslandBackground::rollOver(std::string_view area) {
    fireOutputEvent(NodeEvent::ROLL_OVER, nullptr, {{AREA_PARAMETER, area}});
}

void MapIslandBackground::rollOut(std::string_view area) {
    fireOutputEvent(NodeEvent::ROLL_OUT, nullptr, {{AREA_PARAMETER, area}});
}

} // namespace ks::maps
