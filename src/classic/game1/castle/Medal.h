#pragma once

#include <array>
#include <cstdint>

namespace ks::classic::game1 {

/// In the order of the frames of the clips that show one.
enum class Medal { NONE, GOLD, SILVER, BRONZE };

/// The most shots that still earn gold, silver and bronze.
using MedalShots = std::array<uint32_t, 3>;

/// How the clips name the parts that belong to each of the three.
inline constexpr std::array MEDAL_NAMES{"gold", "silver", "bronze"};

constexpr Medal getMedalNum(uint32_t shots, const MedalShots& most) {
    if (shots <= most[0])
        return Medal::GOLD;
    if (shots <= most[1])
        return Medal::SILVER;
    return shots <= most[2] ? Medal::BRONZE : Medal::NONE;
}

constexpr int medalFrame(Medal medal) {
    return static_cast<int>(medal) + 1;
}

} // namespace ks::classic::game1
