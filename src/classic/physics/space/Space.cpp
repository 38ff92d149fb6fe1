/*
 * Turns frame time into whole physics steps and fixes the order of work within each. `stepEx`
 * banks milliseconds and spends them one `tick` at a time on `physicsStep`, which updates
 * velocities and boxes, lets the broad phase feed `narrowPhase`, then ages the arbiters, solves
 * and moves the bodies. Arbiters in use form one linked list from `firstArbiter`, and comparing
 * their `stamp` with `steps` tells a fresh touch from an old one. Contact news, culling and sleep
 * wait until the frame's steps are done.
 */
#include "classic/physics/space/Space.h"

#include "classic/physics/dynamics/forces/Force.h"
#include "classic/physics/dynamics/joints/Joint.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::physics {
namespace {

/// After a stall the world runs slow for a frame rather than catch up.
constexpr double LONGEST_FRAME_MILLIS = 100;
/// The steps that an arbiter outlives its last touch, so that a rattling pair stays one contact.
constexpr uint32_t ARBITER_GRACE = 3;
/// How far game 1's world reaches to each side of the origin unless it is told. Its step never culls by itself.
constexpr double DEFAULT_REACH = 2000;

} // namespace

Space::Space(int fps, int pps, std::optional<AABB> worldBoundary, const Edition& edition)
    : edition(edition), fps(fps), dt(1.0 / pps), worldBoundary(worldBoundary),
      ground(make<RigidBody>(RigidBody::STATIC_BODY)), collider(edition.collisionSlop) {
    if (fps <= 0)
        throw RangeError(fmt::format("A space cannot run at {} frames a second", fps));
    if (!worldBoundary && !edition.culls)
        this->worldBoundary = AABB::createAt(0, 0, DEFAULT_REACH, DEFAULT_REACH);
    setRate(pps, 1);
    setDamping(edition.damping);
    // The first body in, so the ground takes `bodyID` 0. No moving body can then have 0, which the
    // island search reads as unmarked.
    addRigidBody(*ground);
}

Space::~Space() {
    // Bodies may outlive the space in other hands, so they are told to forget it.
    for (const auto& body : keptBodies)
        if (body->home == this)
            body->unregisterSpace();
}

// At 60 steps a second and speed 1, 16.67 is cut to 16 ms. A speed of 0 gives infinity and a
// negative one a negative tick; both are refused, as is NaN, which fails every comparison.
Millis Space::tickFor(int newPps, double speed) {
    const double newTick = std::trunc(MILLIS_PER_SECOND / (newPps * speed));
    if (!(newPps > 0 && newTick >= 1 && newTick < INFINITE))
        throw RangeError(
            fmt::format("A space cannot take {} steps a second at speed {}: a step needs 1 ms or more", newPps, speed));
    return newTick;
}

void Space::setRate(int newPps, double speed) {
    // Computed first, because it may throw and must then leave the old rate whole.
    tick = tickFor(newPps, speed);
    pps = newPps;
    timeScale = speed;
}

void Space::setSpeed(double speed) {
    setRate(pps, speed);
}

void Space::setDamping(double damping) {
    // This equals `damping` to the power `dt`: a damping of 0.25 with a `dt` of 0.5 gives 0.5 a
    // step, and two steps give 0.25.
    calcdamping = std::pow(1 / damping, -dt);
}

Millis Space::measureFrame() {
    const double now = Runtime::current().now();
    return std::min(now - std::exchange(currTime, now), LONGEST_FRAME_MILLIS);
}

void Space::step() {
    stepEx(stepOnFrameRate ? MILLIS_PER_SECOND / fps : measureFrame());
}

void Space::stepAtRate(int newPps) {
    // This frame ignores the time scale and the frames after it heed it again, so the rate must suit both.
    tickFor(newPps, timeScale);
    tick = tickFor(newPps, 1);
    pps = newPps;
    // Holds the space through the frame, since a listener may drop the last owner and `tick` is
    // written afterwards. Without a shared owner this is null and does not throw.
    const auto alive = weak_from_this().lock();
    stepEx(measureFrame());
    // Worked out from the current members, as a listener may have changed the speed during the
    // frame.
    tick = tickFor(pps, timeScale);
}

void Space::stepEx(Millis millis) {
    const auto alive = weak_from_this().lock();
    onPreStepFunction();
    hasStepped = false;
    // The remainder carries over: with a tick of 16 and 10 ms left, a frame of 40 ms makes 50,
    // which gives three steps and leaves 2.
    accumulator = std::trunc(accumulator + millis);
    while (accumulator >= tick) {
        accumulator -= tick;
        physicsStep();
    }
    onPostStepFunction();
    ++frames;
    ledger.deliver(edition, updateStaticBodyListeners);
    execIntervalFunctions();
}

void Space::execIntervalFunctions() {
    // The test for 0 must come first, or the remainder would divide by zero.
    if (funcInterval == 0 || frames % funcInterval != 0)
        return;
    if (edition.culls)
        cullOutOfBounds();
    sleepBodys();
}

void Space::cullOutOfBounds() {
    if (!worldBoundary)
        return;
    const auto inBounds = [this](const auto& shape) { return worldBoundary->intersects(shape->aabb); };
    for (RigidBody& body : movingBodies)
        if (std::ranges::none_of(body.memberShapes(), inBounds))
            removeRigidBody(body);
}

void Space::physicsStep() {
    onPrePhysicsStepFunction(dt);
    for (Force& lasting : forceList)
        if (lasting.active)
            lasting.eval();
    integrateVelocities();

    updateShapes(movingShapes);
    if (updateStaticBodies)
        updateShapes(restingShapes);
    broadPhase();
    broadphaseCounter.endCycle();

    // Runs after the broad phase, so that pairs still touching have been stamped with this step
    // before the ages are checked.
    prepareArbiters();
    solve();
    integratePositions(movingBodies, true);
    // Static bodies keep the forces given to them.
    if (updateStaticBodies)
        integratePositions(restingBodies, false);

    force = {};
    ++steps;
    if (collectStats) {
        narrowphaseCounter.endCycle();
        arbiterCounter.endCycle();
    }
    onPostPhysicsStepFunction(dt);
    // Set at the end, so the once-a-frame body hooks run only in the first step of a frame. The
    // hooks of each physics step run every time.
    hasStepped = true;
}

void Space::integrateVelocities() {
    for (RigidBody& body : movingBodies) {
        if (edition.hooks) {
            if (!hasStepped)
                body.onPreStep();
            body.onPrePhysicsStep(dt);
        }
        if (!body.isSleeping && !body.isFixed)
            body.updateVelocity(masslessForce, force, calcdamping, dt);
    }
}

void Space::updateShapes(const IntrusiveList<GeometricShape>& shapes) {
    for (GeometricShape& shape : shapes)
        if (!shape.body->isSleeping)
            shape.Update();
}

bool Space::narrowPhase(GeometricShape& one, GeometricShape& other) {
    if (!one.body->collidesWith(*other.body))
        return false;

    // The younger body is asked, which spares the ground with its many arbiters.
    const RigidBody& younger = one.body->bodyID > other.body->bodyID ? *one.body : *other.body;
    Arbiter* const known = younger.getArbiter(one, other);
    // A pair offered twice in a step is answered from the stamp, and a sleeping pair is not tested
    // again.
    if (known && (known->stamp == steps || known->sleeping))
        return true;

    ++narrowphaseCounter.counter;
    // The spare is only looked at here. It leaves the pool in `openArbiter`, so a miss uses up
    // nothing.
    Arbiter& arbiter = known ? *known : arbiterPool.peek();
    // The collider gets the shape of lower `shapeType` first; equal types keep the order in which
    // they came.
    GeometricShape& first = one.shapeType > other.shapeType ? other : one;
    GeometricShape& second = &first == &one ? other : one;
    // A known arbiter that misses keeps its old stamp and so begins to age.
    if (!collider.collide(first, second, arbiter))
        return false;
    arbiter.assign(first, second, steps);
    if (!known)
        openArbiter();
    return true;
}

/// Puts to use the spare arbiter that the collider has just filled.
void Space::openArbiter() {
    Arbiter& arbiter = arbiterPool.take();
    arbiter.sleeping = false;
    arbiter.next = std::exchange(firstArbiter, &arbiter);
    ledger.open(arbiter);
    arbiter.bodyA->addArbiter(arbiter);
    arbiter.bodyB->addArbiter(arbiter);
    // Comes after both bodies hold the arbiter, so that waking one spreads through it to the
    // other.
    wakeSleepers(arbiter);
}

void Space::dropArbiter(Arbiter& arbiter) {
    // Taken from both bodies before any is woken, so that waking does not spread across a contact
    // that has ended.
    arbiter.bodyA->removeArbiter(arbiter);
    arbiter.bodyB->removeArbiter(arbiter);
    wakeSleepers(arbiter);
    ledger.close(arbiter);
    arbiter.contacts.clear();
    arbiterPool.giveBack(arbiter);
}

void Space::wakeSleepers(const Arbiter& arbiter) {
    for (RigidBody* body : {arbiter.bodyA, arbiter.bodyB})
        if (body->isSleeping)
            wakeBody(*body);
}

void Space::prepareArbiters() {
    // `link` points at the pointer that leads to the current arbiter, so the head of the list is
    // unlinked like any other.
    for (Arbiter** link = &firstArbiter; *link;) {
        Arbiter& arbiter = **link;
        // With a last touch in step 10, the arbiter survives step 13 and is dropped in step 14.
        // Sleeping arbiters do not age.
        if (!arbiter.sleeping && steps - arbiter.stamp > ARBITER_GRACE) {
            *link = arbiter.next;
            dropArbiter(arbiter);
            continue;
        }
        if (!arbiter.sleeping) {
            ++arbiterCounter.counter;
            arbiter.PreStep(pps, edition);
        }
        link = &arbiter.next;
    }
}

void Space::solve() {
    for (Joint& joint : jointList)
        joint.PreStep(pps);
    for (Arbiter* arbiter = firstArbiter; arbiter; arbiter = arbiter->next)
        if (!arbiter->sleeping && arbiter->isSolid(edition))
            solver.add(*arbiter);
    solver.solve(jointList, iterations);
}

void Space::integratePositions(const IntrusiveList<RigidBody>& bodies, bool resetForces) {
    for (RigidBody& body : bodies) {
        // A sleeping body stays put and keeps its forces, yet still gets its hooks.
        if (!body.isSleeping) {
            body.updatePosition(dt);
            if (resetForces)
                body.resetForces();
        }
        if (edition.hooks) {
            if (!hasStepped)
                body.onPostStep();
            body.onPostPhysicsStep(dt);
        }
    }
}

void Space::addListener(StepKind kind, Callback<> listener) {
    (kind == ON_PRE_STEP ? onPreStepFunction : onPostStepFunction) = std::move(listener);
}

void Space::addListener(PhysicsStepKind kind, Callback<double> listener) {
    (kind == ON_PRE_PHYSICS_STEP ? onPrePhysicsStepFunction : onPostPhysicsStepFunction) = std::move(listener);
}

void Space::removeListener(int kind) {
    if (kind == ON_PRE_STEP || kind == ON_POST_STEP)
        addListener(static_cast<StepKind>(kind), {});
    else if (kind == ON_PRE_PHYSICS_STEP || kind == ON_POST_PHYSICS_STEP)
        addListener(static_cast<PhysicsStepKind>(kind), {});
}

bool Space::hasListeners() const {
    return onPreStepFunction || onPostStepFunction || onPrePhysicsStepFunction || onPostPhysicsStepFunction;
}

void Space::keep(RigidBody& body) {
    if (body.home && body.home != this)
        throw Error("A body cannot be in two spaces");
    // Numbered on first entry only, so a body that leaves and returns keeps its `bodyID`.
    if (keptBodies.insert(shared(&body)).second)
        body.bodyID = nextBodyID++;
    body.home = this;
}

void Space::addRigidBody(RigidBody& body) {
    keep(body);
    if (body.isInSpace())
        return;
    // Removal goes by this record and not by `isStatic`, so it looks in the lists that the body
    // was put in.
    body.listing = body.isStatic ? RigidBody::Listing::STATIC : RigidBody::Listing::ACTIVE;
    (body.isStatic ? restingBodies : movingBodies).pushFront(body);
    for (const auto& shape : body.memberShapes()) {
        if (keptParts.insert(shape).second)
            shape->shapeID = nextShapeID++;
        (body.isStatic ? restingShapes : movingShapes).pushFront(*shape);
        // Gives the shape its box at once, since static shapes are not updated in a step unless
        // `updateStaticBodies` is set.
        shape->Update();
    }
}

void Space::removeRigidBody(RigidBody& body) {
    if (body.home != this || !body.isInSpace())
        return;
    // Unlisted before it is woken, so that a wake hook that removes it again finds it gone.
    const bool wasStatic = std::exchange(body.listing, RigidBody::Listing::NONE) == RigidBody::Listing::STATIC;
    (wasStatic ? restingBodies : movingBodies).remove(body);
    for (const auto& shape : body.memberShapes())
        (wasStatic ? restingShapes : movingShapes).remove(*shape);
    body.wake(steps);
}

void Space::addJoint(const std::shared_ptr<Joint>& joint) {
    if (jointList.contains(*joint))
        return;
    // The joint's bodies are kept and numbered but not listed, so they do not move until they are
    // added themselves. A body of another space throws before the joint is listed.
    keep(joint->a);
    keep(joint->b);
    keptParts.insert(joint);
    jointList.pushFront(*joint);
}

void Space::removeJoint(Joint& joint) {
    if (jointList.contains(joint))
        jointList.remove(joint);
}

void Space::addForce(const std::shared_ptr<Force>& lasting) {
    if (forceList.contains(*lasting))
        return;
    keptParts.insert(lasting);
    forceList.pushFront(*lasting);
}

void Space::removeForce(Force& lasting) {
    if (forceList.contains(lasting))
        forceList.remove(lasting);
}

} // namespace ks::classic::physics
