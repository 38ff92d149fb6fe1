#include "games/dynamics/projectiles/ProjectileCluster.h"

namespace ks::games {

void ProjectileCluster::handleExplode() {
    if (isDead())
        return;
    Projectile::handleExplode();
    if (isDead() && !shotClassname.empty() && !shotTargetname.empty())
        scatter(shotClassname, shotTargetname, totalShots, spreadRadius,
                [this](Point outwards) { return outwards * shotVelocity; });
}

} // namespace ks::games
