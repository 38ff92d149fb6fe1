#pragma once

#include "games/physics/Body.h"

#include <memory>

class b2Shape;
class b2World;
struct b2BodyDef;
struct b2Transform;

namespace ks::games::physics {

class ContactRecorder;

/// A world of rigid bodies, which it does not own. No game code runs during a step: what happened is read from the
/// bodies afterwards. Every list is in the order in which the bodies joined, so a run repeats bit for bit.
class Space {
public:
    explicit Space(Point gravity);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    Point gravity() const { return gravityVector; }
    /// The fixed body at the origin, for joints that hold something to the world.
    Body& world() { return worldBody; }

    void step(double seconds, int velocityIterations, int positionIterations);

    const std::vector<Body*>& bodies() const { return bodyList; }
    bool hasAwakeBody() const;
    /// Runs the `graphicUpdate` of each body that was awake in the last step. They may add and remove bodies.
    void notifyAwakeBodies();
    /// The bodies that overlap the circle and would collide with a shape of that filter.
    std::vector<Body*> bodiesInCircle(Point centre, double radius, const InteractionFilter& filter) const;

    /// The time that Box2D itself has spent stepping, in milliseconds.
    double solverMillis() const { return solverTime; }

private:
    friend class Body;

    b2Body* admit(Body& body, const b2BodyDef& definition);
    void dismiss(Body& body);
    void forgetDeparted();
    void applyForces(double seconds);
    void readBodies();
    void findOverlaps(Body& sensor) const;
    std::vector<Body*> overlapping(const b2Shape& shape, const b2Transform& pose,
                                   const InteractionFilter& filter) const;

    Point gravityVector;
    std::unique_ptr<ContactRecorder> recorder;
    std::unique_ptr<b2World> solver;
    std::vector<Body*> bodyList;
    /// A body that has left since the step is null here.
    std::vector<Body*> movedBodies;
    /// The bodies that have left since the last step. Another body's arbiters may still name them until it next
    /// looks at its arbiters, which is cheaper than combing every body's at each departure.
    std::vector<const Body*> departed;
    size_t departures = 0;
    size_t nextSerial = 0;
    double solverTime = 0;
    Body worldBody{Body::Type::STATIC};
};

} // namespace ks::games::physics
