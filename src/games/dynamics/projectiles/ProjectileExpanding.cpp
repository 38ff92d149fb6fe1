/*
 * Turns a projectile's first contact into a timed growth that ends in a pop. `activate` works out
 * the growth rate, `checkArbiters` starts the swelling, and `update` then calls `swell` in each
 * step until the time is up.
 */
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
    // Growing from radius 10 to 60 in 500 ms gives 0.1 per millisecond. If the first shape is not
    // a circle the rate stays 0, and the projectile pops on time without growing.
    if (expandRate > 0 && !body.shapes().empty() && body.shapes().front().isCircle())
        scaleExpandRate = (maxExpandRadius - body.shapes().front().radius) / expandRate;
}

void ProjectileExpanding::tearDown() {
    // Ends the sounds that `checkArbiters` started, in case it is removed before or as it pops.
    if (swelling)
        gameKernel().stopSounds(explodeSounds);
    Projectile::tearDown();
}

void ProjectileExpanding::checkArbiters(const physics::Body& touched) {
    Projectile::checkArbiters(touched);
    // The order matters: `swelling` is set only once there is a contact, and from then on this
    // returns early, so the sounds start once.
    if (!collidingWithSomething || std::exchange(swelling, true))
        return;
    // A joint would lose its fight with the ground that the circle grows into.
    if (weldOnCollision)
        body.setType(physics::Body::Type::STATIC);
    gameKernel().playSounds(explodeSounds);
}

void ProjectileExpanding::update(Millis step) {
    Projectile::update(step);
    if (!swelling || isDead())
        return;
    expandTime += step;
    // The step that reaches the limit pops without growing. In steps of 20 ms, the example above
    // swells 24 times to radius 58 and pops in the 25th.
    if (expandTime >= expandRate) {
        gameKernel().playEffectsAt(explodeEffectNames, body.position());
        kill();
    } else if (scaleExpandRate > 0) {
        swell(step);
    }
}

/// Growth alone would only nudge things out of the overlap. With the rim's speed they also topple and get squeezed.
void ProjectileExpanding::swell(Millis step) {
    const double radius = body.shapes().front().radius + scaleExpandRate * step;
    const double rimSpeed = scaleExpandRate * MILLIS_PER_SECOND;
    body.setCircleRadius(0, radius);
    for (physics::Body* other : gameKernel().space.bodiesInCircle(body.position(), radius, GameKernel::blockFilter)) {
        const Point away = other->position() - body.position();
        // A body at the very centre has no direction to be pushed in, and its distance of 0 would
        // be a divisor below.
        if (other->isStatic() || away.length() == 0)
            continue;
        const Point outwards = away / away.length();
        // Only the missing outward speed is added. With a rim speed of 100, a body moving outwards
        // at 30 gains 70, one at 120 is left alone, and sideways motion is kept.
        if (const double lag = rimSpeed - other->velocity().dot(outwards); lag > 0)
            other->setVelocity(other->velocity() + outwards * lag);
    }
}

} // namespace ks::games
