/*
 * Walks the graph of touching bodies with explicit stacks in place of recursion, once to find
 * islands fit to sleep and once to wake them. Both walks go from body to body through the arbiters
 * and leave their trace in each body's `checked`, so neither runs round a ring of contacts for
 * ever.
 */
#include "classic/physics/space/Islands.h"

#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/dynamics/RigidBody.h"

namespace ks::classic::physics {
namespace {

/// The mark of a body that was woken with its island. It lasts until the body next moves.
constexpr uint32_t WOKEN = 9999999;

void pushNeighbours(const RigidBody& body, std::vector<RigidBody*>& stack) {
    // Pushed in reverse, so that the stack gives the neighbours back in arbiter order.
    for (auto arbiter = body.arbiters().rbegin(); arbiter != body.arbiters().rend(); ++arbiter)
        if (RigidBody& neighbour = (*arbiter)->partnerOf(body); !neighbour.isStatic)
            stack.push_back(&neighbour);
}

RigidBody& pop(std::vector<RigidBody*>& stack) {
    RigidBody& body = *stack.back();
    stack.pop_back();
    return body;
}

} // namespace

void Islands::sleepReady(const IntrusiveList<RigidBody>& bodies) {
    for (RigidBody& seed : bodies)
        if (!seed.isSleeping && gather(seed))
            for (RigidBody* body : island)
                body->sleep();
}

bool Islands::gather(RigidBody& seed) {
    island.clear();
    toVisit.assign(1, &seed);
    while (!toVisit.empty()) {
        RigidBody& body = pop(toVisit);
        const uint32_t oldMark = std::exchange(body.checked, seed.bodyID);
        // A mark of 0 means not yet visited. Another seed's mark, or `WOKEN`, keeps this island
        // awake too.
        if (!body.readyToSleep || (oldMark != 0 && oldMark != seed.bodyID))
            return false;
        if (oldMark == 0) {
            island.push_back(&body);
            pushNeighbours(body, toVisit);
        }
    }
    return true;
}

void Islands::wake(RigidBody& first, uint32_t stamp) {
    toWake.push_back(&first);
    while (!toWake.empty()) {
        RigidBody& body = pop(toWake);
        // Marked before it is woken, so a body reached by two paths is woken once.
        if (std::exchange(body.checked, WOKEN) == WOKEN)
            continue;
        body.wake(stamp);
        pushNeighbours(body, toWake);
    }
}

} // namespace ks::classic::physics
