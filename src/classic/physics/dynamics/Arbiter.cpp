/*
 * Keeps a pair's contacts from step to step, so that the solver can start from the last impulses.
 * Colliders report points through injectContact, which marks them; PreStep then drops the unmarked
 * ones, works out masses and target speeds, and applies the stored impulses.
 */
#include "classic/physics/dynamics/Arbiter.h"

#include "classic/physics/dynamics/LeverPair.h"

#include <algorithm>

namespace ks::classic::physics {
namespace {

/// Two points of the last step and two new ones.
constexpr size_t USUAL_CONTACTS = 4;

} // namespace

Arbiter::Arbiter() {
    contacts.reserve(USUAL_CONTACTS);
}

void Arbiter::assign(GeometricShape& first, GeometricShape& second, uint32_t step) {
    a = &first;
    b = &second;
    bodyA = first.body;
    bodyB = second.body;
    stamp = step;
}

void Arbiter::injectContact(Vector2D point, Vector2D normal, double depth, uint32_t hash) {
    auto contact = std::ranges::find(contacts, hash, &Contact::hash);
    // A new contact starts with zero impulses. Inserting moves the others in memory, so nothing
    // may be injected between the solver's `add` and the end of its `solve`, while it holds
    // pointers to contacts.
    if (contact == contacts.end())
        contact = contacts.insert(contacts.begin(), Contact{.hash = hash});
    contact->p = point;
    contact->n = normal;
    contact->dist = depth;
    contact->updated = true;
}

void Arbiter::PreStep(double stepRate, const Edition& edition) {
    e = a->material->restitution * b->material->restitution;
    u = a->material->friction * b->material->friction;
    target_v = b->surface_v - a->surface_v;

    std::erase_if(contacts, [](const Contact& contact) { return !contact.updated; });
    const bool solid = isSolid(edition);
    for (Contact& contact : contacts) {
        contact.updated = false;
        contact.r1 = contact.p - bodyA->p;
        contact.r2 = contact.p - bodyB->p;
        const LeverPair levers{*bodyA, *bodyB, contact.r1, contact.r2};
        contact.nMass = levers.massAlong(contact.n);
        contact.tMass = levers.massAlong(contact.n.rightHandNormal());
        // Overlap within the slop is left alone. With a slop of 0.2, a distance of -2.2 and 60
        // steps a second, the excess is -2 and the bias 0.1 * 60 * 2 = 12.
        const double excess = contact.dist + edition.collisionSlop;
        contact.bias = excess > 0 ? 0 : -bias_coef * stepRate * excess;
        // Read before this contact's stored impulse is applied, which would change the velocity.
        contact.bounce = contact.n.dot(levers.velocity()) * e;
        if (solid)
            levers.push(contact.impulse());
    }
}

bool Arbiter::isSolid(const Edition& edition) const {
    return !(edition.sensors && (bodyA->isSensor || bodyB->isSensor));
}

Vector2D Arbiter::SumImpulses() const {
    Vector2D sum;
    for (const Contact& contact : contacts)
        sum += contact.n * contact.jnAcc;
    return sum;
}

Vector2D Arbiter::SumImpulsesWithFriction() const {
    Vector2D sum;
    for (const Contact& contact : contacts)
        sum += contact.impulse();
    return sum;
}

} // namespace ks::classic::physics
