/*
 * Turns physics contacts into game effects for a block. handlePhysicsStep() caps the speed and
 * hands the body to checkArbiters(), which walks its arbiters until the block's fate is settled. A
 * solid contact is noted, passes on fire and charge, and is then weighed by examineImpacts()
 * against the break and sound limits. Impulses are compared squared, so a limit must be squared as
 * well.
 */
#include "common/Global.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/events/GameplayEvents.h"

#include <cmath>

namespace ks::games {

using physics::Arbiter;

void Block::handlePhysicsStep(physics::Body& moved) {
    if (queuedBreak || fuse)
        return;
    const Point velocity = moved.velocity();
    // A velocity of {30, 40} has a length of 50, so a maxVelocity of 25 scales it by 0.5 to {15,
    // 20}.
    if (capVelocity && velocity.dot(velocity) > maxVelocity * maxVelocity)
        moved.setVelocity(velocity * (maxVelocity / velocity.length()));
    if (!gk->isEditing)
        checkArbiters(moved);
}

void Block::checkArbiters(const physics::Body& touched) {
    if (isStatic)
        return;
    collidingWithSomething = false;
    // By index and by copy, because a listener that removes a body shortens the list.
    for (size_t i = 0; i < touched.arbiters().size(); ++i) {
        const Arbiter arbiter = touched.arbiters()[i];
        const bool decided =
            arbiter.kind == Arbiter::Kind::COLLISION ? onCollision(arbiter) : onSensorCollision(arbiter);
        if (decided || hasPendingFate())
            break;
    }
    // Spreading is reset only after the loop, so that one pass can reach several neighbours.
    for (BlockSpreadModifier* condition : {&fireModifier, &electricModifier})
        if (condition->canSpread())
            condition->resetSpread();
}

bool Block::onCollision(const Arbiter& arbiter) {
    Block* other = arbiter.other->userData.block;
    collidingWithSomething = true;
    noteCollision(other);
    if (other)
        onBlockCollision(*other);

    if (explodeOnContact)
        explode();
    else if (breakOnContact)
        breakApart();
    else if (killOnContact)
        flagForKill();
    else
        return examineImpacts(arbiter);
    return true;
}

void Block::noteCollision(const Block*) {
    collidedWithSomething = true;
    if (hasListeners(BlockEvent::COLLISION))
        fireOutputEvent(BlockEvent::COLLISION);
}

void Block::onBlockCollision(Block& other) {
    if (fireModifier.canSpread())
        other.setOnFire();
    if (electricModifier.canSpread())
        other.electrify();
    if (Player* listener = player())
        listener->onBlockCollision(*this, other);
}

double Block::squaredImpulse(const physics::Contact& contact) const {
    return contact.impulse.dot(contact.impulse);
}

double Block::squaredBreakImpulse() const {
    // The level factor scales the square: a limit of 250 gives 62500, and a factor of 4 makes that
    // 250000, which is an impulse of 500.
    return material().minBreakImpulse * material().minBreakImpulse * common::Global::levelImpulseFactor();
}

bool Block::examineImpacts(const Arbiter& arbiter) {
    const BlockMaterial& stuff = material();
    const double breaksAbove = stuff.isBreakable ? squaredBreakImpulse() : 0;
    for (const physics::Contact& contact : arbiter.contacts()) {
        const double squared = squaredImpulse(contact);
        if (stuff.isBreakable && squared > breaksAbove) {
            // An explosive block goes off without using up saveOnce; only a break that would
            // really happen spends it.
            if (canExplode())
                explode();
            else if (canBreak() && std::exchange(saveOnce, false))
                return false;
            else if (canBreak())
                breakApart(contact.position, std::sqrt(squared));
            return true;
        }
        // Only a fresh contact sounds, so a resting block stays quiet. By default an impulse of
        // 200 is heard, since 40000 exceeds 22500.
        if (contact.fresh && squared > stuff.minImpactImpulse * stuff.minImpactImpulse) {
            gk->playSounds(impactSounds);
            return false;
        }
    }
    return false;
}

} // namespace ks::games
