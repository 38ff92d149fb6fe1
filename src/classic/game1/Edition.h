#pragma once

#include "classic/physics/Edition.h"

#include <string_view>

namespace ks::classic::game1 {

/// The game's own stage.
inline constexpr double WIDTH = 760;
inline constexpr double HEIGHT = 550;

/// The numbers in which the two editions' battles differ. Their rules differ in `KPS1_Game` and `GameKPS1BZ`.
struct Edition {
    bool isExpansion;
    /// Of the names of the edition's own clips, and of its achievements.
    std::string_view clipPrefix;
    std::string_view achievementPrefix;
    const physics::Edition& physics;
    /// The world x from which a castle's pieces are measured.
    double dizeroX;
    int backgrounds;
    int ammunitionKinds;
    /// Of a projectile's outline.
    int stoneCorners;
    int fuseFrames;
    /// A longer life gives a second spurt.
    double bloodLife;
};

inline constexpr Edition BASE{.isExpansion = false,
                              .clipPrefix = "KPS1_",
                              .achievementPrefix = "KPS1_",
                              .physics = physics::GAME1,
                              .dizeroX = 1350,
                              .backgrounds = 5,
                              .ammunitionKinds = 8,
                              .stoneCorners = 8,
                              .fuseFrames = 240,
                              .bloodLife = 25};

inline constexpr Edition BONANZO{.isExpansion = true,
                                 .clipPrefix = "",
                                 .achievementPrefix = "KPS1BZ_",
                                 .physics = physics::GAME1_BONANZO,
                                 .dizeroX = 1150,
                                 .backgrounds = 11,
                                 .ammunitionKinds = 10,
                                 .stoneCorners = 6,
                                 .fuseFrames = 480,
                                 .bloodLife = 50};

} // namespace ks::classic::game1
