#pragma once

#include "classic/game2/enums/EnvironmentMaterial.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ks::classic::game2 {

struct DizeroCode;

/// The ground and the scenery of a castle, always usable. As constructed it is that of a new castle.
struct Landscape {
    std::string terrain{EnvironmentMaterial::TERRAIN_GRASSLAND};
    std::string middle{EnvironmentMaterial::MIDDLE_GRASSLAND};
    std::string back{EnvironmentMaterial::BACK_GRASSLAND};
    std::string weather{EnvironmentMaterial::WEATHER_CLEAR};
    std::string time{EnvironmentMaterial::TIME_MIDDAY};
    /// At least two, and all within the world.
    std::vector<double> heights = flatGround();

    /// A new castle's values stand in for whatever the code lacks or gets wrong.
    static Landscape of(const DizeroCode& code);
    static std::vector<double> flatGround();

    /// The colour that the time of day and the weather cast over the scene.
    std::uint32_t tint() const;
    bool isVolcanic() const;
};

} // namespace ks::classic::game2
