#pragma once

#include "games/dynamics/projectiles/Projectile.h"

namespace ks::games {

/// Throws a ring of other projectiles outwards when it explodes.
class ProjectileCluster : public Projectile {
public:
    static void defineClass();

    std::string shotClassname;
    std::string shotTargetname;
    double shotVelocity = 100;
    double spreadRadius = 10;
    int totalShots = 4;

protected:
    void handleExplode() override;
};

} // namespace ks::games
