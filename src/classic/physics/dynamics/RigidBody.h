#pragma once

#include "classic/physics/shapes/GeometricShape.h"
#include "platform/core/EventDispatcher.h"

#include <functional>

namespace ks::classic::physics {

class Arbiter;
class Space;

/// The news of its contacts that a body of game 1 asks for. The bits combine.
struct CollisionMask {
    static constexpr unsigned COLLISION_NONE = 0;
    static constexpr unsigned COLLISION_START = 1;
    static constexpr unsigned COLLISION = 2;
    static constexpr unsigned COLLISION_END = 4;
};

/// A simulated object: a pose, velocities, and the shapes that give it an outline and a mass.
///
/// Make it with `make<RigidBody>()`. A space that it joins keeps it alive for as long as the space lives, because
/// contacts and joints name it after it has left; a body must therefore not own its space. The body follows the
/// edition of its space. Angles are radians, and the body turns about `p`, wherever its mass lies.
class RigidBody : public EventDispatcher {
public:
    enum Type { STATIC_BODY, DYNAMIC_BODY, FIXED_DYNAMIC_BODY };

    /// The kinds of listener, by what the listener is given.
    enum ContactKind { COLLISION_START = 1, COLLISION = 2, COLLISION_END = 3 };
    enum StateKind { ON_PRE_STEP = 4, ON_POST_STEP = 5, ON_SLEEP = 8, ON_WAKE = 9 };
    enum PhysicsStepKind { ON_PRE_PHYSICS_STEP = 6, ON_POST_PHYSICS_STEP = 7 };
    /// Given the body and the other body.
    using ContactListener = Callback<RigidBody&, RigidBody&>;
    using StateListener = Callback<RigidBody&>;
    /// Given the body and the step's length in seconds.
    using PhysicsStepListener = Callback<RigidBody&, double>;

    static constexpr double DEFAULT_SLEEP_EPSILON = 0.001;
    static constexpr double FROM_SHAPES = -1;

    /// Unless both mass and inertia are given, both come from the shapes.
    explicit RigidBody(Type type = DYNAMIC_BODY, double mass = FROM_SHAPES, double inertia = FROM_SHAPES);
    ~RigidBody() override;

    /// The same type, mass, inertia and shapes, at rest at the origin and in no space.
    std::shared_ptr<RigidBody> clone() const;

    // Membership of a space.

    /// The space that last added the body, even if the body has left it since.
    Space* space() const { return home; }
    /// Added to a space and not removed.
    bool isInSpace() const { return listing != Listing::NONE; }
    /// Takes the body out of its space until `unlock`.
    void lock();
    void unlock();
    bool isLocked() const { return locked; }

    // Shapes and mass.

    /// Works out the mass again, unless it was given to the constructor: call `setMass` after the last shape.
    GeometricShape& addShape(std::shared_ptr<GeometricShape> shape);
    /// The shape goes on naming the body as its own.
    void removeShape(const GeometricShape& shape);
    const ShapeList& memberShapes() const { return shapes; }
    void calculateMassInertia();
    /// Leaves the inertia as it is.
    void setMass(double mass);
    void setInertia(double inertia);
    bool rotationLocked() const { return storedInertia.has_value(); }
    void setRotationLocked(bool lockRotation);

    // Motion. The shapes follow a change of pose at the next step in which the body is awake.

    void setPosition(double x, double y) { p = {x, y}; }
    void setVelocity(double x, double y) { v = {x, y}; }
    void setAngle(double angle);
    /// A limit of 0 or less is none.
    void setMaxVelocity(double limit) { maxVelocityScalar = limit; }

    /// Each acts at the lever arm `r` from `p`, and wakes the body. A force lasts for one physics step.
    void applyImpulse(Vector2D impulse, Vector2D r = {});
    void applyBiasImpulse(Vector2D impulse, Vector2D r = {});
    void applyForces(Vector2D force, Vector2D r = {});
    void resetForces();

    void updateVelocity(Vector2D gravity, Vector2D force, double damping, double dt);
    void updatePosition(double dt);

    void sleep();
    /// Wakes this body alone. `stamp` is the space's.
    void wake(uint32_t stamp);

    // Contacts.

    /// Oldest first.
    const std::vector<Arbiter*>& arbiters() const { return touching; }
    void addArbiter(Arbiter& arbiter) { touching.push_back(&arbiter); }
    void removeArbiter(Arbiter& arbiter);
    Arbiter* getArbiter(const GeometricShape& one, const GeometricShape& other) const;

    void suspendCollisionsWith(RigidBody& other);
    void restoryCollisionsWith(const RigidBody& other);
    /// Whether layers, groups and suspensions let the two touch.
    bool collidesWith(const RigidBody& other) const;

    // Queries, on the shapes as they were last updated.

    bool contains(double x, double y) const { return containsPoint({x, y}); }
    bool containsPoint(Vector2D point) const;
    /// Both stop at the first shape that is hit, which need not be the nearest.
    bool intersectRay(Ray& ray) const;
    double intersectRayDistance(Ray& ray) const;
    AABB getAABB() const;
    double getWidth() const;
    double getHeight() const;
    void paint(Graphics& surface, bool transformed = true) const;

    // Listeners: one of each kind, which a second replaces.

    void addListener(ContactKind kind, ContactListener listener);
    void addListener(StateKind kind, StateListener listener);
    void addListener(PhysicsStepKind kind, PhysicsStepListener listener);
    void removeListener(int kind);
    bool hasListeners() const;
    /// Game 1: the `CollisionMask` of the news wanted, and the expansion's one function for all of it.
    void setCollisionType(unsigned mask = CollisionMask::COLLISION_START, ContactListener function = {});

    // Hooks. Each calls the listener of its kind, and may add and remove bodies, joints and forces.

    /// Once a frame, after the physics steps.
    virtual void onStartCollision(RigidBody& other);
    virtual void onCollision(RigidBody& other);
    virtual void onEndCollision(RigidBody& other);
    /// Both within the first physics step of a frame.
    virtual void onPreStep();
    virtual void onPostStep();
    virtual void onPrePhysicsStep(double dt);
    virtual void onPostPhysicsStep(double dt);
    virtual void onSleep();
    virtual void onWake();

    Vector2D p;
    Vector2D v;
    /// Angle and angular velocity. Turn the body with `setAngle`, which keeps `rot`, the cosine and sine, in step.
    double a = 0;
    double w = 0;
    Vector2D rot{1, 0};
    /// Force and torque gathered for the next physics step.
    Vector2D f;
    double t = 0;
    /// Velocities that undo overlaps: they move the body in this step and are then forgotten.
    Vector2D v_bias;
    double w_bias = 0;
    /// Mass, moment of inertia and their reciprocals; written by `setMass` and `setInertia`.
    double m = INFINITE;
    double m_inv = 0;
    double i = INFINITE;
    double i_inv = 0;

    /// An acceleration of this body alone, beside the space's gravity.
    Vector2D masslessForce;
    /// The share of both velocities kept at each physics step, beside the space's damping.
    double velocityDamping = 1;
    double maxVelocityScalar = 1000;

    /// A running average of the squared speed.
    double motion = 0.0002;
    bool readyToSleep = false;
    bool isSleeping = false;
    bool allowToSleep = true;
    /// The mark of the island search that last came by.
    uint32_t checked = 0;

    bool isStatic;
    /// Takes no gravity, force or damping, but moves by its velocity, which contacts and joints do change.
    bool isFixed;
    /// Its contacts are reported but never resolved.
    bool isSensor = false;
    /// Bodies of one group other than 0 never collide; nor do bodies whose layers share no bit.
    uint32_t group = 0;
    uint32_t layers = 0xFFFF;
    unsigned collisionProcessingMask = CollisionMask::COLLISION_NONE;

    /// Counts up in the order in which bodies first join their space.
    uint32_t bodyID = 0;
    /// The game object that the body stands for; not owned.
    Object* userData = nullptr;
    /// Links of the space's body list.
    RigidBody* next = nullptr;
    RigidBody* prev = nullptr;

private:
    friend class Space;
    friend class ImpulseSolver;

    enum class Listing { NONE, ACTIVE, STATIC };
    struct Listeners;

    const Edition& edition() const;
    double sleepEpsilon() const;
    bool suspends(const RigidBody& other) const;
    /// Wakes the body for an impulse or a force; false when it takes none.
    bool acceptPush();
    void changeShapes(const std::function<void()>& change);
    void unregisterSpace();
    Listeners& listenerSlots();
    void notify(ContactKind kind, RigidBody& other);
    void notify(StateKind kind);
    void notify(PhysicsStepKind kind, double dt);

    Space* home = nullptr;
    Listing listing = Listing::NONE;
    bool locked = false;
    bool calcMassInertia;
    /// Where the solver keeps this body's velocities while it runs; -1 at other times.
    int solverSlot = -1;
    std::optional<double> storedInertia;
    ShapeList shapes;
    /// Shapes taken off the body, which keep naming it until they join another.
    std::vector<std::weak_ptr<GeometricShape>> formerShapes;
    std::vector<Arbiter*> touching;
    std::vector<std::weak_ptr<Object>> nonCollidableBodys;
    /// Most bodies have none.
    std::unique_ptr<Listeners> listeners;
};

} // namespace ks::classic::physics
