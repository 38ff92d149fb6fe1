#pragma once

#include "games/dynamics/projectiles/Projectile.h"

namespace ks::games {

/// Thrown by the player, it leaves in a ring of more of its kind.
class ProjectileGrapeshot : public Projectile {
public:
    static void defineClass();

    void activate() override;

    /// The ring's radius, and also the most by which a shot's velocity strays on each axis.
    double spreadRadius = 0;
    int totalShots = 0;
};

} // namespace ks::games
