/*
 * Runs the Box2D world and keeps the list of bodies in it, in order of joining. A step applies
 * fluids and pending forces, lets the solver run while the recorder collects contacts, then reads
 * back the bodies that moved and finishes their overlaps or rolling friction. The list of moved
 * bodies lasts until the next step, for the graphic updates and for dismiss to edit.
 */
#include "games/physics/Space.h"

#include "games/physics/ContactRecorder.h"
#include "games/physics/Fluid.h"

#include <algorithm>

namespace ks::games::physics {

namespace {

/// With fewer, Box2D lets a tower of nine stone storeys sway more and more, and never puts it to sleep.
constexpr int PASSES_PER_VELOCITY_ITERATION = 4;

struct FixtureCollector : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        // Fixtures are only gathered here; returning true keeps the query going to the end.
        fixtures.push_back(fixture);
        return true;
    }

    std::vector<b2Fixture*> fixtures;
};

} // namespace

Space::Space(Point gravity)
    : gravityVector(gravity), recorder(std::make_unique<ContactRecorder>()),
      solver(std::make_unique<b2World>(toMetres(gravity))) {
    solver->SetContactListener(recorder.get());
    worldBody.setSpace(this);
}

Space::~Space() {
    // The loop ends only because leaving the space takes the body off the list.
    while (!bodyList.empty())
        bodyList.back()->setSpace(nullptr);
}

b2Body* Space::admit(Body& body, const b2BodyDef& definition) {
    // Serials only grow, so appending keeps the list sorted by them. The binary search in dismiss
    // and the order of query results depend on that.
    body.serial = nextSerial++;
    bodyList.push_back(&body);
    return solver->CreateBody(&definition);
}

void Space::dismiss(Body& body) {
    // Box2D destroys a body's joints along with it, so its constraints must have been released by
    // now.
    solver->DestroyBody(body.solid);
    // The list is in the order of joining, which is that of the serials.
    const auto place = std::lower_bound(bodyList.begin(), bodyList.end(), body.serial,
                                        [](const Body* listed, size_t serial) { return listed->serial < serial; });
    if (place != bodyList.end() && *place == &body)
        bodyList.erase(place);
    // The slot is nulled, not erased, so the other bodies' slots stay right and a loop over the
    // list survives a departure.
    if (body.movedSlot < movedBodies.size() && movedBodies[body.movedSlot] == &body)
        movedBodies[body.movedSlot] = nullptr;
    departed.push_back(&body);
    ++departures;
    // Without steps, as while an editor's world is paused, the list would only grow. Combing every body once for as
    // many departures as there are bodies keeps each departure's share of the work the same.
    if (departed.size() > bodyList.size())
        forgetDeparted();
}

void Space::forgetDeparted() {
    if (departed.empty())
        return;
    // Called for its effect on the body's own list, as the result is dropped. It must happen while
    // `departed` is still filled.
    for (const Body* body : bodyList)
        body->arbiters();
    departed.clear();
}

void Space::step(double seconds, int velocityIterations, int positionIterations) {
    // The solver's callbacks read and write the arbiter lists directly.
    forgetDeparted();
    applyForces(seconds);
    recorder->beginStep();
    // Asking for 10 velocity iterations runs 40.
    solver->Step(toFloat(seconds), velocityIterations * PASSES_PER_VELOCITY_ITERATION, positionIterations);
    solverTime += solver->GetProfile().step;
    readBodies();
    // The list was rebuilt just above, so it has no null entries yet. A body that reports overlaps
    // gets no rolling friction.
    for (Body* body : movedBodies) {
        if (body->reportsOverlaps)
            findOverlaps(*body);
        else if (body->hasCircle && !body->isSleeping())
            recorder->applyRollingFriction(*body);
    }
}

void Space::applyForces(double seconds) {
    for (const Body* pool : bodyList)
        if (pool->hasFluid)
            for (Body* body : bodyList)
                if (body != pool && !body->isSleeping())
                    applyFluid(*pool, *body, gravityVector, seconds);

    // Each force is cleared as it is handed over, so it acts for one step; `true` wakes a sleeping
    // body.
    for (Body* body : bodyList)
        if (body->pendingForce != Point{})
            body->solid->ApplyForceToCenter(toMetres(std::exchange(body->pendingForce, {})), true);
}

void Space::readBodies() {
    movedBodies.clear();
    for (Body* body : bodyList) {
        const bool awake = !body->isSleeping();
        body->movedSlot = Body::NOT_MOVED;
        // A body that fell asleep in this step is read one last time, so its final pose is passed
        // on. One that stayed asleep is skipped and keeps the arbiters of its last awake step.
        if (!body->isStatic() && (awake || body->wasAwake)) {
            body->readState();
            recorder->dropStale(*body);
            body->movedSlot = movedBodies.size();
            movedBodies.push_back(body);
        }
        body->wasAwake = awake;
    }
}

void Space::findOverlaps(Body& sensor) const {
    for (const Shape& shape : sensor.shapes())
        forEachSolidPart(shape, [&](const b2Shape& part) {
            // This filter matches every shape except those that collide with nothing; the sensor's
            // own filter plays no part. Only bodies not yet listed are added, so several
            // overlapping parts give one entry. The sensor's stale entries must already be
            // dropped, as readBodies does.
            for (Body* other : overlapping(part, sensor.solid->GetTransform(), {.collisionGroup = 0xFFFF})) {
                const auto isOther = [&](const Arbiter& arbiter) { return arbiter.other == other; };
                if (other != &sensor && std::none_of(sensor.arbiterList.begin(), sensor.arbiterList.end(), isOther))
                    sensor.arbiterList.push_back({.kind = Arbiter::Kind::SENSOR, .other = other});
            }
        });
}

bool Space::hasAwakeBody() const {
    return std::any_of(bodyList.begin(), bodyList.end(), [](const Body* body) { return !body->isSleeping(); });
}

void Space::notifyAwakeBodies() {
    for (Body* body : movedBodies)
        if (body && body->userData.graphicUpdate)
            body->userData.graphicUpdate(*body);
}

std::vector<Body*> Space::bodiesInCircle(Point centre, double radius, const InteractionFilter& filter) const {
    // The circle stays at its own origin and the pose carries the centre. A negative radius
    // becomes 0, which asks about a single point.
    b2CircleShape circle;
    circle.m_radius = toMetres(std::max(0.0, radius));
    return overlapping(circle, b2Transform(toMetres(centre), b2Rot(0)), filter);
}

std::vector<Body*> Space::overlapping(const b2Shape& shape, const b2Transform& pose,
                                      const InteractionFilter& filter) const {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    FixtureCollector nearby;
    // The query compares bounding boxes only, which Box2D keeps slightly enlarged, so each
    // candidate is tested exactly below.
    solver->QueryAABB(&nearby, box);

    std::vector<Body*> found;
    for (b2Fixture* fixture : nearby.fixtures) {
        Body& body = bodyOf(*fixture);
        if (filter.collidesWith(body.shapes()[shapeIndexOf(*fixture)].filter) &&
            b2TestOverlap(&shape, 0, fixture->GetShape(), 0, pose, fixture->GetBody()->GetTransform()))
            found.push_back(&body);
    }
    // Sorting brings a body's repeated fixtures together for std::unique, and makes the order that
    // of joining instead of that of Box2D's tree.
    std::sort(found.begin(), found.end(), [](const Body* a, const Body* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace ks::games::physics
