/*
 * Multiplies a thrown projectile as it becomes active, by scattering copies of its own class and
 * name around it. The thrown one stays in flight, so `totalShots` of 8 makes nine.
 */
#include "games/dynamics/projectiles/ProjectileGrapeshot.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void ProjectileGrapeshot::defineClass() {
    engine::MetaData::beginEntityDef<ProjectileGrapeshot, Projectile>()
        .definePrototypeProperty("spreadRadius", &ProjectileGrapeshot::spreadRadius)
        .definePrototypeProperty("totalShots", &ProjectileGrapeshot::totalShots);
}

void ProjectileGrapeshot::activate() {
    if (isActive())
        return;
    Projectile::activate();
    // The shots of the ring have no owner, so they do not split again.
    if (!isActive() || !owner)
        return;
    const auto stray = [this] { return gameKernel().rand.nextDoubleRange(-spreadRadius, spreadRadius); };
    scatter(classname(), targetname(), totalShots, spreadRadius, [&](Point) {
        // Each shot keeps the thrown one's velocity and draws its stray separately for each axis.
        // A `spreadRadius` of 20 shifts either axis by up to 20 in both directions.
        return body.velocity() + Point{stray(), stray()};
    });
}

} // namespace ks::games
