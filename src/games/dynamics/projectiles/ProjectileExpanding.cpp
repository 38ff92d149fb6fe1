#include "games/dynamics/projectiles/ProjectileExpanding.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void ProjectileExpanding::defineClass() {
    engine::MetaData::beginEntityDef<ProjectileExpanding, Projectile>()
        .definePrototypeProperty("expandRate", &ProjectileExpanding::expandRate)
        .definePrototypeProperty("maxExpandRadius", &ProjectileExpanding::maxExpandRadius)
        .definePrototypeProperty("weldOnCollision", &ProjectileExpanding::weldOnCollision);
}

void ProjectileExpanding::activate() {
    if (isActive())
        return;
    Projectile::activate();
    if (isDoubled)
        maxExpandRadius *= 2;
    if (expandRate > 0 && !body.shapes().empty() && body.shapes().front().isCircle())
        scaleExpandRate = (maxExpandRadius - body.shapes().front().radius) / expandRate;
}

void ProjectileExpanding::tearDown() {
    if (swelling)
        gameKernel().stopSounds(explodeSounds);
    Projectile::tearDown();
}

void ProjectileExpanding::checkArbiters(const physics::Body& touched) {
    Projectile::checkArbiters(touched);
    if (!collidingWithSomething || std::exchange(swelling, true))
        return;
    if (weldOnCollision)
        weld.emplace(body, gameKernel().space.world(), Point{}, body.position(), -body.rotation());
    gameKernel().playSounds(explodeSounds);
}

void ProjectileExpanding::update(Millis step) {
    Projectile::update(step);
    if (!swelling || isDead())
        return;
    expandTime += step;
    if (expandTime >= expandRate) {
        gameKernel().playEffectsAt(explodeEffectNames, body.position());
        weld.reset();
        kill();
    } else if (scaleExpandRate > 0) {
        body.setCircleRadius(0, body.shapes().front().radius + scaleExpandRate * step);
    }
}

} // namespace ks::games
