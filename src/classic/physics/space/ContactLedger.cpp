/*
 * Keeps a record for a touching pair of bodies, shared by the arbiters between them, and turns it
 * into start, ongoing and end news. open and close only count the pair's arbiters. The bodies hear
 * of it in deliver, which also drops the records that have ended.
 */
#include "classic/physics/space/ContactLedger.h"

#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/dynamics/RigidBody.h"

namespace ks::classic::physics {
namespace {

constexpr unsigned ALL_NEWS = CollisionMask::COLLISION_START | CollisionMask::COLLISION | CollisionMask::COLLISION_END;

BodyContact* recordBetween(const RigidBody& body, const RigidBody& other) {
    // The first arbiter with that partner decides, so later arbiters of a pair join its record.
    for (const Arbiter* arbiter : body.arbiters())
        if (&arbiter->partnerOf(body) == &other)
            return arbiter->record;
    return nullptr;
}

unsigned newsWanted(const RigidBody& body, const Edition& edition, bool toStaticBodies) {
    if (edition.delivery != ContactDelivery::LISTENERS)
        return body.collisionProcessingMask;
    // With listeners the body's own mask plays no part; a static body hears nothing unless
    // `toStaticBodies` is set.
    return !body.isStatic || toStaticBodies ? ALL_NEWS : CollisionMask::COLLISION_NONE;
}

void tell(RigidBody& body, RigidBody& other, const BodyContact& record, unsigned wanted) {
    if (record.startContact && (wanted & CollisionMask::COLLISION_START))
        body.onStartCollision(other);
    if (wanted & CollisionMask::COLLISION)
        body.onCollision(other);
    if (record.endContact() && (wanted & CollisionMask::COLLISION_END))
        body.onEndCollision(other);
}

} // namespace

void ContactLedger::open(Arbiter& arbiter) {
    arbiter.record = recordBetween(*arbiter.bodyA, *arbiter.bodyB);
    if (!arbiter.record) {
        arbiter.record = &bodyContactPool.take();
        *arbiter.record = {.bodyA = arbiter.bodyA, .bodyB = arbiter.bodyB};
        // Listed only after the assignment above, which also resets the fields it does not name,
        // the `next` link among them.
        bodyContacts.pushFront(*arbiter.record);
    }
    ++arbiter.record->contactCount;
}

void ContactLedger::close(const Arbiter& arbiter) const {
    --arbiter.record->contactCount;
}

void ContactLedger::deliver(const Edition& edition, bool toStaticBodies) {
    for (BodyContact* following = bodyContacts.first(); following;) {
        // The next link is read first, because an ended record leaves the list below and goes back
        // to the pool.
        BodyContact& record = *std::exchange(following, following->next);
        tell(*record.bodyA, *record.bodyB, record, newsWanted(*record.bodyA, edition, toStaticBodies));
        tell(*record.bodyB, *record.bodyA, record, newsWanted(*record.bodyB, edition, toStaticBodies));
        // Cleared after both calls, so that both bodies can hear of the start.
        record.startContact = false;
        if (record.endContact()) {
            bodyContacts.remove(record);
            bodyContactPool.giveBack(record);
        }
    }
}

} // namespace ks::classic::physics
