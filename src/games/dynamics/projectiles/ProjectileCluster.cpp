/*
 * Replaces an exploding projectile with a ring of new ones, which `scatter` places and launches.
 * The ring needs both a class name and a target name.
 */
#include "games/dynamics/projectiles/ProjectileCluster.h"

#include "engine/dynamics/MetaData.h"

namespace ks::games {

void ProjectileCluster::defineClass() {
    engine::MetaData::beginEntityDef<ProjectileCluster, Projectile>()
        .definePrototypeProperty("shotClassname", &ProjectileCluster::shotClassname)
        .definePrototypeProperty("shotTargetname", &ProjectileCluster::shotTargetname)
        .definePrototypeProperty("shotVelocity", &ProjectileCluster::shotVelocity)
        .definePrototypeProperty("spreadRadius", &ProjectileCluster::spreadRadius)
        .definePrototypeProperty("totalShots", &ProjectileCluster::totalShots);
}

void ProjectileCluster::handleExplode() {
    // Keeps a projectile that is already dead from throwing a second ring.
    if (isDead())
        return;
    Projectile::handleExplode();
    // The base class decides whether the explosion kills it, and only then do the shots leave.
    // With the default speed of 100, the first one flies at (100, 0), whatever the velocity of the
    // cluster was.
    if (isDead() && !shotClassname.empty() && !shotTargetname.empty())
        scatter(shotClassname, shotTargetname, totalShots, spreadRadius,
                [this](Point outwards) { return outwards * shotVelocity; });
}

} // namespace ks::games
