/*
 * Turns Box2D's contact callbacks into per-body lists of arbiters, with impulses in world units.
 * Each list carries the number of the step it belongs to and is emptied when first touched in a
 * later one, so beginStep must come before the solver runs. Rolling friction is applied after the
 * solve, because it needs the pressure summed there.
 */
#include "games/physics/ContactRecorder.h"

#include <algorithm>
#include <cmath>

namespace ks::games::physics {

namespace {

/// Slower than this, in metres a second, two surfaces count as resting on each other.
constexpr float STICKING_SPEED = 0.04f;

const Shape& shapeOf(b2Fixture& fixture) {
    return bodyOf(fixture).shapes()[shapeIndexOf(fixture)];
}

} // namespace

void ContactRecorder::dropStale(Body& body) const {
    if (body.arbiterStep == step)
        return;
    body.arbiterList.clear();
    body.arbiterStep = step;
}

// Entries are keyed by the contact, not by the other body, so two bodies that touch through
// several pairs of shapes get an entry for each pair.
Arbiter* ContactRecorder::arbiterFor(Body& body, Body& other, const b2Contact* contact) const {
    if (body.isStatic())
        return nullptr;
    dropStale(body);
    for (Arbiter& arbiter : body.arbiterList)
        if (arbiter.source == contact)
            return &arbiter;
    return &body.arbiterList.emplace_back(Arbiter{.other = &other, .source = contact});
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Body& a = bodyOf(*contact->GetFixtureA());
    Body& b = bodyOf(*contact->GetFixtureB());
    for (Arbiter* arbiter : {arbiterFor(a, b, contact), arbiterFor(b, a, contact)})
        if (arbiter)
            for (Contact& point : arbiter->points)
                point.fresh = true;
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Material& a = shapeOf(*contact->GetFixtureA()).material;
    const Material& b = shapeOf(*contact->GetFixtureB()).material;
    // With equal coefficients on both sides, the speed cannot change the outcome, and the contact
    // keeps the friction it has.
    if (a.staticFriction == a.dynamicFriction && b.staticFriction == b.dynamicFriction)
        return;
    const b2Vec2 slip =
        contact->GetFixtureA()->GetBody()->GetLinearVelocity() - contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    const bool sticks = slip.Length() < STICKING_SPEED;
    contact->SetFriction(
        toFloat(std::sqrt(sticks ? a.staticFriction * b.staticFriction : a.dynamicFriction * b.dynamicFriction)));
}

void ContactRecorder::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Scaling the normal by UNITS_PER_METRE converts the impulses multiplied by it: 2 in Box2D's
    // units becomes 100 here.
    const Point normal = toUnits(manifold.normal);
    // This is the direction Box2D itself uses for tangent impulses; the opposite one would flip
    // the sign of friction.
    const Point tangent{normal.y, -normal.x};

    // The normal points from A to B, so B is pushed along it and A against it.
    const auto record = [&](Arbiter* arbiter, double sign) {
        if (!arbiter)
            return;
        // Continuous collision can solve a contact again within the step, so the count keeps its
        // maximum and impulses add up, while the position is that of the latest solve.
        arbiter->pointCount = std::max(arbiter->pointCount, static_cast<size_t>(impulse->count));
        for (int i = 0; i < impulse->count; ++i) {
            const Point pressure = normal * (sign * impulse->normalImpulses[i]);
            Contact& point = arbiter->points[i];
            point.position = toUnits(manifold.points[i]);
            point.impulse = point.impulse + pressure + tangent * (sign * impulse->tangentImpulses[i]);
            arbiter->pressure = arbiter->pressure + pressure;
        }
    };
    Body& a = bodyOf(*contact->GetFixtureA());
    Body& b = bodyOf(*contact->GetFixtureB());
    record(arbiterFor(a, b, contact), -1);
    record(arbiterFor(b, a, contact), 1);
}

void ContactRecorder::applyRollingFriction(Body& body) const {
    // The first shape stands for the whole body, here and for the body it rolls on.
    const Shape& shape = body.shapes().front();
    const double inertia = shape.mass() * shape.radius * shape.radius / 2;
    if (!shape.isCircle() || inertia <= 0)
        return;
    for (Arbiter& arbiter : body.arbiterList) {
        if (arbiter.pointCount == 0)
            continue;
        const double lever =
            std::sqrt(shape.material.rollingFriction * arbiter.other->shapes().front().material.rollingFriction);
        const double limit = lever * std::sqrt(arbiter.pressure.dot(arbiter.pressure));
        // Written this way round, the test also skips a limit that is NaN.
        if (!(limit > 0))
            continue;
        const double spin = body.angularVelocity() - arbiter.other->angularVelocity();
        // The first argument is the angular impulse that would end the relative spin, capped by
        // what the pressure allows. With inertia 2, spin 3 against a still body and limit 4, the
        // brake is -4 and the spin drops to 1; with limit 10 it is -6 and the spin drops to 0.
        const double brake = std::clamp(-spin * inertia, -limit, limit);
        const double braked = body.angularVelocity() + brake / inertia;
        arbiter.points[0].rollingImpulse = brake;
        // Setting any spin but 0 restarts Box2D's wait for sleep.
        body.setAngularVelocity(std::abs(braked) < b2_angularSleepTolerance ? 0 : braked);
    }
}

} // namespace ks::games::physics
