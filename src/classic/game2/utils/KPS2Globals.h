#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <string_view>

namespace ks::classic::game2 {

/// The geometry that both editions share. What their campaigns do not share is in `Edition::campaign`.
struct KPS2Globals {
    static constexpr Rectangle screenArea{0, 0, 800, 550};
    /// The ground that a castle code describes.
    static constexpr Rectangle worldArea{0, 0, 1100, 800};

    static constexpr unsigned terrainPoints = 50;
    /// How high the picture of flat ground reaches above the world's bottom, and how much of that is only scenery.
    static constexpr unsigned terrainHeight = 150;
    static constexpr unsigned terrainHorizonHeight = 30;
    /// The builder's limits for a ground point, from the world's bottom.
    static constexpr unsigned terrainMinHeight = 100;
    static constexpr unsigned terrainMaxHeight = 350;

    static constexpr unsigned regions = 5;
    static constexpr std::array<std::string_view, regions> regionNames{"MORVONIAN ISLAND", "SOUTH PROMONTORI",
                                                                       "NORTH MONTIS", "TERRA MAGNUS", "MIRALOPOLIS"};
};

} // namespace ks::classic::game2
