#pragma once

#include "maps/dynamics/MapBackground.h"

namespace ks::maps {

/// The overview of an island, whose regions lead to other areas. It fires `NodeEvent`s that name the area.
class MapIslandBackground : public MapBackground {
public:
    static constexpr std::string_view AREA_PARAMETER = "mapArea";

    static void defineClass();

    void select(std::string_view area);
    void rollOver(std::string_view area);
    void rollOut(std::string_view area);

protected:
    void createRenderers() override;
};

} // namespace ks::maps
