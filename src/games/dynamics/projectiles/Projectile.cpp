/*
 * Gives thrown blocks their spin, trail, contact damage and limits of flight. Solid projectiles do
 * harm through `onBlockCollision`, while sensors go through `onSensorCollision` to `passThrough`
 * or `burst`. Both routes ask `kills` first and turn to breaking only if it says no. Subclasses
 * use `scatter` to add further projectiles around this one.
 */
#include "games/dynamics/projectiles/Projectile.h"

#include "common/Global.h"
#include "engine/dynamics/MetaData.h"
#include "engine/dynamics/ParticleEffect.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "games/events/GameplayEvents.h"
#include "math/MathEx.h"

namespace ks::games {

using common::Global;

namespace {
// Radians a second.
constexpr double SLOWEST_SPIN = 5;
constexpr double FASTEST_SPIN = 10;
/// How far behind the weapon, and beyond the building area, a projectile is given up.
constexpr double LOST_MARGIN = 500;
} // namespace

void Projectile::defineClass() {
    engine::MetaData::beginEntityDef<Projectile, Block>()
        .definePrototypeProperty("isSensor", &Projectile::isSensor)
        .definePrototypeProperty("sensorContactSpeedScale", &Projectile::sensorContactSpeedScale)
        .definePrototypeProperty("killBlocksOnContact", &Projectile::killBlocksOnContact)
        .definePrototypeProperty("killPeopleOnContact", &Projectile::killPeopleOnContact)
        .definePrototypeProperty("breakBlocksOnContact", &Projectile::breakBlocksOnContact)
        .definePrototypeProperty("collisionDelay", &Projectile::collisionDelay)
        .definePrototypeProperty("trailEffectName", &Projectile::trailEffectName)
        .definePrototypeProperty("killBlockSounds", &Projectile::killBlockSounds);
}

void Projectile::createBody(physics::Body& target, const std::string& type) {
    Block::createBody(target, type);
    target.setAngularVelocity(gameKernel().rand.nextDoubleRange(SLOWEST_SPIN, FASTEST_SPIN));
    target.setBullet(true);
    // A sensor swaps its shape filters here, after the base class has built the shapes.
    if (isSensor)
        target.setShapeFilters(GameKernel::blockSensorFilter);
    if (isDoubled) {
        target.scaleShapes(2);
        // The blast grows with the shapes, so a radius of 40 becomes 80. Without a radius or a
        // force there is no blast to enlarge.
        if (explosionRadius > 0 && explosionForce != 0)
            explosionRadius *= 2;
    }
}

void Projectile::activate() {
    if (isActive())
        return;
    saveOnce = false;
    Block::activate();
    // The base activation may leave the projectile inactive, so this is asked again before a trail
    // is attached.
    if (isActive() && trailEffectName && !GameKernel::limitsEffects())
        trailEffect = gameKernel().attachEffect<engine::ParticleEffect>(*trailEffectName, *this);
}

void Projectile::tearDown() {
    stopTrail();
    Block::tearDown();
}

void Projectile::stopTrail() {
    // The reference is emptied as it is read, so the first collision and `tearDown` can both call
    // this and only the first call acts.
    if (const auto trail = std::exchange(trailEffect, {}).lock(); trail && trail->isActive())
        trail->stopEmitting();
}

void Projectile::noteCollision(const Block* other) {
    // The trail ends at any noted collision, even one in flight that is not passed on to the base
    // class.
    stopTrail();
    // Two projectiles that meet in flight have struck nothing yet, so the shot goes on.
    const bool meetsInFlight =
        other && other->isProjectile() && !other->collidedWithSomething && !other->body.isStatic();
    if (!meetsInFlight)
        Block::noteCollision(other);
}

bool Projectile::kills(const Block& other) const {
    // `killBlocksOnContact` covers people too, as they are blocks. `killPeopleOnContact` alone
    // spares everything else.
    return killBlocksOnContact || (killPeopleOnContact && dynamic_cast<const BlockPerson*>(&other));
}

void Projectile::onBlockCollision(Block& other) {
    Block::onBlockCollision(other);
    if (kills(other))
        other.flagForKill();
    else if (breakBlocksOnContact)
        other.breakApart();
}

double Projectile::squaredImpulse(const physics::Contact& contact) const {
    // Rolling counts towards the impact as well: a rolling impulse of 3 adds 9 to the base value.
    return Block::squaredImpulse(contact) + contact.rollingImpulse * contact.rollingImpulse;
}

double Projectile::squaredBreakImpulse() const {
    // Squared to match the unit of `squaredImpulse`, so a minimum of 5 stands for 25.
    return material().minBreakImpulse * material().minBreakImpulse;
}

bool Projectile::onSensorCollision(const physics::Arbiter& arbiter) {
    // Null for a body that belongs to no block. Such a body bursts the projectile if it is static
    // and is ignored otherwise.
    Block* other = arbiter.other->userData.block;
    if (isDead())
        return false;
    if (other && !other->isDead())
        passThrough(*other);
    else if (!other && arbiter.other->isStatic())
        burst();
    return false;
}

void Projectile::passThrough(Block& other) {
    fireOutputEvent(BlockEvent::COLLISION);
    if (Player* listener = player())
        listener->onProjectileSensorCollision(*this, other);
    // The slowdown builds up over calls: with a scale of 0.9, a speed of 100 drops to 90 and then
    // to 81. A scale of 1 or more changes nothing.
    if (sensorContactSpeedScale < 1)
        body.setVelocity(body.velocity() * sensorContactSpeedScale);

    if (kills(other)) {
        gameKernel().playSounds(killBlockSounds);
        other.flagForKill();
    } else if (breakBlocksOnContact && !other.material().isInvincible) {
        // An invincible block never gets here, so the projectile passes it unharmed. One that is
        // neither invincible nor breakable stops the projectile by making it burst.
        other.breakApart();
        if (!other.material().isBreakable)
            burst();
    }
}

void Projectile::burst() {
    gameKernel().playEffectsAt(explodeEffectNames, body.position());
    // Only flagged, because this is reached from collision handling. `checkOutOfBounds`, which is
    // not, kills at once.
    flagForKill();
}

void Projectile::checkOutOfBounds() {
    const engine::AABB bounds = getBounds();
    const Player* thrower = player();
    const SiegeWeapon* weapon = thrower ? thrower->siegeWeapon() : nullptr;
    // With the weapon at x = 100, the projectile is lost once its left edge is below -400. Without
    // a player or a weapon, only the world bounds count.
    const bool missed =
        weapon && (bounds.x < weapon->x - LOST_MARGIN || bounds.right() > Global::DIZERO_BOUNDS.right() + LOST_MARGIN);
    if (missed || !bounds.intersects(Global::WORLD_BOUNDS))
        kill();
}

void Projectile::scatter(std::string_view shotClass, std::string_view shotName, int count, double radius,
                         const std::function<Point(Point)>& velocityFor) {
    for (int k = 0; k < count; ++k) {
        const auto shot = gameKernel().prepare<Projectile>(shotClass, shotName);
        if (!shot)
            return;
        // Spaces the shots evenly: four of them start at 0, 1/4, 1/2 and 3/4 of the ring. A count
        // of 0 never reaches the division.
        const Point outwards = Point{1, 0}.rotated(k * math::MathEx::PI2 / count);
        shot->setTo(x + outwards.x * radius, y + outwards.y * radius);
        // This projectile's own velocity is not passed on unless `velocityFor` adds it. Position,
        // velocity and size are all set before the shot is added to the entity manager.
        shot->body.setVelocity(velocityFor(outwards));
        shot->isDoubled = isDoubled;
        gameKernel().entityManager->add(shot);
    }
}

} // namespace ks::games
