/*
 * Carries a body through its life: joining and leaving a space, taking mass from its shapes,
 * moving, sleeping, and passing news to listeners. Impulses change v and w at once, while forces
 * gather in f and t until updateVelocity turns them into velocity. updatePosition then turns
 * velocity into a new pose, forgets the bias velocities and judges whether the body is calm enough
 * to sleep. Shape changes pass through changeShapes, which takes the body out of its space
 * meanwhile. Several rules come from the edition of home, so a call can act differently once the
 * body has joined a space.
 */
#include "classic/physics/dynamics/RigidBody.h"

#include "classic/physics/collision/CollisionEvent.h"
#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/space/Space.h"

#include <algorithm>
#include <map>

namespace ks::classic::physics {
namespace {

/// A little less than 2 pi.
constexpr double FULL_TURN = 6.28318530717;
/// The weight of the past in a body's `motion`.
constexpr double MOTION_BIAS = 0.99332805041467;
/// `motion` never exceeds this many sleep thresholds, which bounds the time a body takes to settle.
constexpr double MOTION_CAP = 10;

EventType<CollisionEvent> eventTypeOf(RigidBody::ContactKind kind) {
    if (kind == RigidBody::COLLISION_START)
        return CollisionEvent::COLLISION_START;
    return kind == RigidBody::COLLISION ? CollisionEvent::COLLISION : CollisionEvent::COLLISION_END;
}

template <typename Listener>
void callListener(const std::map<int, Listener>& slots, int kind, auto&&... arguments) {
    if (const auto slot = slots.find(kind); slot != slots.end())
        slot->second(arguments...);
}

} // namespace

struct RigidBody::Listeners {
    std::map<int, ContactListener> contact;
    std::map<int, StateListener> state;
    std::map<int, PhysicsStepListener> physicsStep;
    ContactListener collisionFunction;
};

// Giving only one of mass and inertia counts as giving neither: with a mass of 5 and the default
// inertia of -1, both are worked out from the shapes.
RigidBody::RigidBody(Type type, double mass, double inertia)
    : isStatic(type == STATIC_BODY), isFixed(type == FIXED_DYNAMIC_BODY),
      calcMassInertia(!isStatic && (mass < 0 || inertia < 0)) {
    // A static body ignores both arguments and keeps the field defaults, whose reciprocals of 0
    // make impulses leave its velocity unchanged.
    if (!isStatic && !calcMassInertia) {
        setMass(mass);
        setInertia(inertia);
    }
}

RigidBody::~RigidBody() {
    // A shape may have joined another body since, so only those that still name this one are
    // cleared; otherwise they would keep a dangling pointer.
    for (const auto& shape : shapes)
        if (shape->body == this)
            shape->registerBody(nullptr);
    for (const auto& former : formerShapes)
        if (const auto shape = former.lock(); shape && shape->body == this)
            shape->registerBody(nullptr);
}

std::shared_ptr<RigidBody> RigidBody::clone() const {
    auto copy = make<RigidBody>(isStatic ? STATIC_BODY : DYNAMIC_BODY, m, i);
    for (const auto& shape : shapes)
        copy->addShape(shape->clone());
    return copy;
}

// A body that has not joined a space yet follows GAME2.
const Edition& RigidBody::edition() const {
    return home ? home->edition : GAME2;
}

double RigidBody::sleepEpsilon() const {
    return home ? home->sleepEpsilon : DEFAULT_SLEEP_EPSILON;
}

void RigidBody::unregisterSpace() {
    home = nullptr;
    listing = Listing::NONE;
    locked = false;
    next = prev = nullptr;
    // The body does not own its arbiters, so this only forgets them.
    touching.clear();
}

void RigidBody::lock() {
    if (!home)
        return;
    locked = true;
    home->removeRigidBody(*this);
}

// A locked body has a home, because lock refuses without one and unregisterSpace clears both.
// Without a prior lock this does nothing.
void RigidBody::unlock() {
    if (std::exchange(locked, false))
        home->addRigidBody(*this);
}

/// A space lists a body's shapes as the body joins, so the body steps out while they change.
void RigidBody::changeShapes(const std::function<void()>& change) {
    // home stays set after an ordinary removal, so a body that was removed but not locked passes
    // this test too and is added to the space at the end. A locked body stays out until unlock.
    const bool rejoin = home && !locked;
    if (rejoin)
        home->removeRigidBody(*this);
    change();
    if (calcMassInertia)
        calculateMassInertia();
    if (rejoin)
        home->addRigidBody(*this);
}

GeometricShape& RigidBody::addShape(std::shared_ptr<GeometricShape> shape) {
    changeShapes([&] {
        shape->registerBody(this);
        shapes.push_back(shape);
    });
    return *shape;
}

void RigidBody::removeShape(const GeometricShape& shape) {
    const auto member = std::ranges::find(shapes, &shape, &std::shared_ptr<GeometricShape>::get);
    if (member == shapes.end() && !edition().removingAnyShapeRejoins)
        return;
    // The shape is captured as an owning pointer, since the iterator may not survive the hooks. It
    // is null for a shape that is not a member, in which case the body only leaves, works out its
    // mass and rejoins.
    changeShapes([this, leaving = member == shapes.end() ? nullptr : *member] {
        // Leaving the space may have run hooks that changed the shapes.
        const auto place = std::ranges::find(shapes, leaving);
        if (!leaving || place == shapes.end())
            return;
        shapes.erase(place);
        // The shape still names this body, which must therefore tell it when it goes.
        std::erase_if(formerShapes, [this](const auto& former) {
            const auto kept = former.lock();
            return !kept || kept->body != this;
        });
        formerShapes.push_back(leaving);
    });
}

void RigidBody::calculateMassInertia() {
    double mass = 0;
    double inertia = 0;
    for (const auto& shape : shapes) {
        mass += shape->mass();
        inertia += shape->CalculateInertia(shape->mass(), shape->offset);
    }
    setMass(mass);
    setInertia(inertia);
}

void RigidBody::setMass(double mass) {
    m = mass;
    m_inv = 1 / mass;
}

void RigidBody::setInertia(double inertia) {
    i = inertia;
    i_inv = 1 / inertia;
}

void RigidBody::setRotationLocked(bool lockRotation) {
    // Locking twice must not store the infinite inertia over the real one, which unlocking needs
    // to put back.
    if (lockRotation == rotationLocked())
        return;
    if (lockRotation) {
        storedInertia = i;
        setInertia(INFINITE);
    } else {
        setInertia(*std::exchange(storedInertia, std::nullopt));
    }
}

void RigidBody::setAngle(double angle) {
    // The remainder keeps its sign, so a stays between -FULL_TURN and FULL_TURN: 7 becomes about
    // 0.717 and -7 becomes about -0.717. rot is taken from the angle as given.
    a = std::abs(angle) < FULL_TURN ? angle : std::fmod(angle, FULL_TURN);
    rot = Vector2D::forAngle(angle);
}

// Waking comes before the push is applied, so the caller adds to the velocity of a body that is
// already awake. Outside a space the stamp is 0.
bool RigidBody::acceptPush() {
    if (isFixed && !edition().impulsesMoveFixedBodies)
        return false;
    if (isSleeping)
        wake(home ? home->stamp() : 0);
    return true;
}

void RigidBody::applyImpulse(Vector2D impulse, Vector2D r) {
    if (!acceptPush())
        return;
    v += impulse * m_inv;
    w += i_inv * r.cross(impulse);
}

void RigidBody::applyBiasImpulse(Vector2D impulse, Vector2D r) {
    if (!acceptPush())
        return;
    v_bias += impulse * m_inv;
    w_bias += i_inv * r.cross(impulse);
}

void RigidBody::applyForces(Vector2D force, Vector2D r) {
    if (!acceptPush())
        return;
    f += force;
    t += r.cross(force);
}

void RigidBody::resetForces() {
    f = {};
    t = 0;
}

void RigidBody::updateVelocity(Vector2D gravity, Vector2D force, double damping, double dt) {
    // Damping scales only the old velocity, not what this step adds. Gravity and masslessForce are
    // accelerations and skip the mass, while force and f are divided by it. f and t are left for
    // resetForces to clear.
    v = v * damping * velocityDamping + (gravity + masslessForce + (force + f) * m_inv) * dt;
    w = w * damping * velocityDamping + t * i_inv * dt;
    checked = 0;
}

void RigidBody::updatePosition(double dt) {
    p += (v + v_bias) * dt;
    // The position has already moved at the full speed, so the limit takes effect from the next
    // step. It scales v as a whole, which keeps its direction, and leaves w alone.
    if (maxVelocityScalar > 0 && v.magnitude2() > maxVelocityScalar * maxVelocityScalar)
        v *= maxVelocityScalar / v.magnitude();

    const double threshold = sleepEpsilon();
    // With the default threshold of 0.001 the cap is 0.01. A body that then stays perfectly still
    // keeps about 0.9933 of its motion each step, and so falls below the threshold after about 344
    // steps.
    motion = std::min(MOTION_BIAS * motion + (1 - MOTION_BIAS) * (v.magnitude2() + w * w), MOTION_CAP * threshold);
    readyToSleep = motion < threshold;
    if (!readyToSleep)
        isSleeping = false;

    setAngle(a + (w + w_bias) * dt);
    v_bias = {};
    w_bias = 0;
}

void RigidBody::sleep() {
    if (!allowToSleep)
        return;
    v = {};
    w = 0;
    isSleeping = true;
    for (Arbiter* arbiter : touching)
        arbiter->sleeping = true;
    // The hook comes last because it may add or remove bodies, which could change touching during
    // the loop above.
    if (edition().hooks)
        onSleep();
}

void RigidBody::wake(uint32_t stamp) {
    // Starting from the cap gives the body the full settling time again; with its old low motion
    // it could be ready to sleep at the very next step.
    motion = MOTION_CAP * sleepEpsilon();
    readyToSleep = false;
    isSleeping = false;
    for (Arbiter* arbiter : touching) {
        arbiter->sleeping = false;
        arbiter->stamp = stamp;
    }
    if (edition().hooks)
        onWake();
}

void RigidBody::removeArbiter(Arbiter& arbiter) {
    // Erasing keeps the order of the rest, so the list stays oldest first.
    std::erase(touching, &arbiter);
}

Arbiter* RigidBody::getArbiter(const GeometricShape& one, const GeometricShape& other) const {
    for (Arbiter* arbiter : touching)
        if (arbiter->joins(one, other))
            return arbiter;
    return nullptr;
}

// The suspension is recorded on this body alone, yet collidesWith asks both, so one call is
// enough. restoryCollisionsWith must be called on the same body that suspended.
void RigidBody::suspendCollisionsWith(RigidBody& other) {
    if (!suspends(other))
        nonCollidableBodys.push_back(other.weak_from_this());
}

void RigidBody::restoryCollisionsWith(const RigidBody& other) {
    std::erase_if(nonCollidableBodys, [&](const auto& body) { return body.lock().get() == &other; });
}

bool RigidBody::suspends(const RigidBody& other) const {
    return std::ranges::any_of(nonCollidableBodys, [&](const auto& body) { return body.lock().get() == &other; });
}

// Two bodies of group 3 never collide, but two of group 0 may, as 0 means no group. Layers 1 and 2
// share no bit and so never meet.
bool RigidBody::collidesWith(const RigidBody& other) const {
    return this != &other && (layers & other.layers) && !(group && group == other.group) && !suspends(other) &&
           !other.suspends(*this);
}

bool RigidBody::containsPoint(Vector2D point) const {
    return std::ranges::any_of(shapes, [&](const auto& shape) { return shape->ContainsPoint(point); });
}

bool RigidBody::intersectRay(Ray& ray) const {
    return std::ranges::any_of(shapes, [&](const auto& shape) { return shape->IntersectRay(ray); });
}

double RigidBody::intersectRayDistance(Ray& ray) const {
    for (const auto& shape : shapes)
        if (const double distance = shape->IntersectRayDistance(ray); distance != GeometricShape::MISS)
            return distance;
    return GeometricShape::MISS;
}

AABB RigidBody::getAABB() const {
    // Starting inside out lets the first shape set every edge. Without shapes the box stays
    // inverted, and its width and height are negative.
    AABB box = AABB::inverted(std::numeric_limits<double>::max());
    for (const auto& shape : shapes)
        box.expand(shape->aabb);
    return box;
}

double RigidBody::getWidth() const {
    const AABB box = getAABB();
    return box.r - box.l;
}

double RigidBody::getHeight() const {
    const AABB box = getAABB();
    return box.b - box.t;
}

void RigidBody::paint(Graphics& surface, bool transformed) const {
    for (const auto& shape : shapes)
        shape->paint(surface, transformed);
}

RigidBody::Listeners& RigidBody::listenerSlots() {
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    return *listeners;
}

void RigidBody::addListener(ContactKind kind, ContactListener listener) {
    listenerSlots().contact[kind] = std::move(listener);
}

void RigidBody::addListener(StateKind kind, StateListener listener) {
    listenerSlots().state[kind] = std::move(listener);
}

void RigidBody::addListener(PhysicsStepKind kind, PhysicsStepListener listener) {
    listenerSlots().physicsStep[kind] = std::move(listener);
}

// The three enums share no number, so a kind matches in one map at most: 8 can only remove a sleep
// listener. The function set by setCollisionType is not touched, nor does hasListeners count it.
void RigidBody::removeListener(int kind) {
    if (!listeners)
        return;
    listeners->contact.erase(kind);
    listeners->state.erase(kind);
    listeners->physicsStep.erase(kind);
}

bool RigidBody::hasListeners() const {
    return listeners && !(listeners->contact.empty() && listeners->state.empty() && listeners->physicsStep.empty());
}

void RigidBody::setCollisionType(unsigned mask, ContactListener function) {
    collisionProcessingMask = mask;
    listenerSlots().collisionFunction = mask == CollisionMask::COLLISION_NONE ? ContactListener{} : std::move(function);
}

// The edition picks one route. Events go out whether or not there are listeners, the single
// function is not told the kind, and otherwise the listener stored for the kind is called. The
// collision mask is not consulted here.
void RigidBody::notify(ContactKind kind, RigidBody& other) {
    if (edition().delivery == ContactDelivery::EVENTS)
        dispatchEvent(CollisionEvent(eventTypeOf(kind), *this, other));
    else if (listeners && edition().delivery == ContactDelivery::FUNCTION)
        listeners->collisionFunction(*this, other);
    else if (listeners)
        callListener(listeners->contact, kind, *this, other);
}

void RigidBody::notify(StateKind kind) {
    if (listeners)
        callListener(listeners->state, kind, *this);
}

void RigidBody::notify(PhysicsStepKind kind, double dt) {
    if (listeners)
        callListener(listeners->physicsStep, kind, *this, dt);
}

// An override of this or a later hook silences the matching listener unless it calls the base
// version.
void RigidBody::onStartCollision(RigidBody& other) {
    notify(COLLISION_START, other);
}

void RigidBody::onCollision(RigidBody& other) {
    notify(COLLISION, other);
}

void RigidBody::onEndCollision(RigidBody& other) {
    notify(COLLISION_END, other);
}

void RigidBody::onPreStep() {
    notify(ON_PRE_STEP);
}

void RigidBody::onPostStep() {
    notify(ON_POST_STEP);
}

void RigidBody::onPrePhysicsStep(double dt) {
    notify(ON_PRE_PHYSICS_STEP, dt);
}

void RigidBody::onPostPhysicsStep(double dt) {
    notify(ON_POST_PHYSICS_STEP, dt);
}

void RigidBody::onSleep() {
    notify(ON_SLEEP);
}

void RigidBody::onWake() {
    notify(ON_WAKE);
}

} // namespace ks::classic::physics
