#pragma once

#include "classic/physics/collision/EnhancedCollision.h"
#include "classic/physics/debug/DebugColours.h"
#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/dynamics/ImpulseSolver.h"
#include "classic/physics/dynamics/RigidBody.h"
#include "classic/physics/space/ContactLedger.h"
#include "classic/physics/space/Islands.h"
#include "classic/physics/util/Counter.h"
#include "platform/core/Time.h"

#include <unordered_set>

namespace ks::classic::physics {

class Force;

/// A simulated world. It turns each displayed frame into a whole number of physics steps, then tells the bodies of
/// their contacts. A subclass supplies the broad phase; make one with `std::make_shared` or `Physics::createSpace`.
///
/// Whatever joins the space is kept alive until the space goes. Hooks and listeners may therefore add and remove
/// anything in the middle of a step, and may let go of the space itself. Spaces share nothing with one another.
/// New members go to the front of their list, and that order decides the solver's results.
class Space : public std::enable_shared_from_this<Space> {
public:
    enum StepKind { ON_PRE_STEP = 1, ON_POST_STEP = 2 };
    enum PhysicsStepKind { ON_PRE_PHYSICS_STEP = 3, ON_POST_PHYSICS_STEP = 4 };

    /// `pps` is the number of physics steps in a simulated second, 1 to 1000.
    Space(int fps, int pps, std::optional<AABB> worldBoundary = {}, const Edition& edition = GAME2);
    virtual ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // Time.

    /// One frame: the time measured since the last, at most 100 ms, or 1000 / fps with `stepOnFrameRate`.
    void step();
    /// One frame of the given length. Fractions of a millisecond are lost.
    void stepEx(Millis millis);
    /// One measured frame after a change of `pps`, which alters the pace of the steps but not their length `dt`.
    /// That frame's steps take 1000 / pps ms whatever the speed; later frames heed the speed again.
    void stepAtRate(int newPps);
    void physicsStep();

    double speed() const { return timeScale; }
    /// A step takes 1000 / (pps x speed) ms of frame time, truncated. A speed that makes that 0 is refused.
    void setSpeed(double speed);
    /// The share of its velocity that a body keeps per second.
    void setDamping(double damping);
    /// Frames and physics steps taken.
    uint32_t frame() const { return frames; }
    uint32_t stamp() const { return steps; }

    /// One listener of each kind, which a second replaces. Those of a physics step are given `dt`.
    void addListener(StepKind kind, Callback<> listener);
    void addListener(PhysicsStepKind kind, Callback<double> listener);
    void removeListener(int kind);
    bool hasListeners() const;

    // Contents. Adding what is there, or removing what is not, does nothing.

    void addRigidBody(RigidBody& body);
    /// Wakes the body. Its contacts end four steps later, which wakes whatever slept against it.
    void removeRigidBody(RigidBody& body);
    /// A joint stays when its bodies leave.
    void addJoint(const std::shared_ptr<Joint>& joint);
    void removeJoint(Joint& joint);
    void addForce(const std::shared_ptr<Force>& force);
    void removeForce(Force& force);
    /// Lets the broad phase take in the static shapes.
    virtual void sync() {}

    RigidBody& defaultStaticBody() const { return *ground; }
    /// All that are not static, asleep or awake.
    const IntrusiveList<RigidBody>& activeBodies() const { return movingBodies; }
    const IntrusiveList<RigidBody>& staticBodies() const { return restingBodies; }
    const IntrusiveList<GeometricShape>& activeShapes() const { return movingShapes; }
    const IntrusiveList<GeometricShape>& staticShapes() const { return restingShapes; }
    const IntrusiveList<Joint>& joints() const { return jointList; }
    /// The newest arbiter in use; the others follow through `next`.
    const Arbiter* arbiters() const { return firstArbiter; }

    /// Wakes the body and all that it touches, however indirectly.
    void wakeBody(RigidBody& body) { islands.wake(body, steps); }
    void sleepBodys() { islands.sleepReady(movingBodies); }
    void cullOutOfBounds();

    // Queries, on the shapes as the last step left them. Results are in list order, static ones last.

    bool isBodyWithinCircle(const RigidBody& body, Vector2D centre, double radius) const;
    std::vector<RigidBody*> getBodiesWithinCircle(Vector2D centre, double radius, bool includeStatic = false) const;
    bool castRay(Ray& ray) const;
    /// The ray's casting body is not left out.
    std::vector<RigidBody*> castRayBodies(Ray& ray, bool includeStatic = false) const;
    GeometricShape* getShapeAtPoint(Vector2D point) const;
    /// Draws shapes and joints for debugging; with `detail`, boxes and contacts too.
    void paint(Graphics& surface, bool detail = false) const;

    const Edition edition;
    const int fps;
    /// Simulated seconds in a physics step.
    const double dt;

    /// Gravity: an acceleration of every body.
    Vector2D masslessForce;
    /// A force on every body, for the next physics step only.
    Vector2D force;
    int iterations = 20;
    bool stepOnFrameRate = false;
    /// A body whose `motion` is below this is ready to sleep.
    double sleepEpsilon = RigidBody::DEFAULT_SLEEP_EPSILON;
    /// Frames between two runs of culling and the search for islands to put to sleep; 0 for never.
    uint32_t funcInterval = 30;
    std::optional<AABB> worldBoundary;
    /// Static bodies move by their velocity and get the hooks that follow a step; forces on them are never cleared.
    bool updateStaticBodies = false;
    /// Static bodies get the contact hooks.
    bool updateStaticBodyListeners = false;
    DebugColours debugColours;

    bool collectStats = true;
    Counter broadphaseCounter;
    Counter narrowphaseCounter{"Narrow phase"};
    Counter arbiterCounter{"Arbiter Processed"};

protected:
    /// Hands `narrowPhase` each pair of shapes, not both static, that may touch. A pair may be offered twice.
    virtual void broadPhase() = 0;
    /// True when the shapes touch or sleep against each other.
    bool narrowPhase(GeometricShape& one, GeometricShape& other);

    IntrusiveList<GeometricShape> movingShapes;
    IntrusiveList<GeometricShape> restingShapes;

private:
    static Millis tickFor(int newPps, double speed);
    void setRate(int newPps, double speed);
    Millis measureFrame();
    void execIntervalFunctions();
    void keep(RigidBody& body);

    void integrateVelocities();
    void updateShapes(const IntrusiveList<GeometricShape>& shapes);
    void openArbiter();
    void dropArbiter(Arbiter& arbiter);
    void wakeSleepers(const Arbiter& arbiter);
    void prepareArbiters();
    void solve();
    void integratePositions(const IntrusiveList<RigidBody>& bodies, bool resetForces);

    std::unordered_set<std::shared_ptr<RigidBody>> keptBodies;
    /// Shapes, joints and forces.
    std::unordered_set<std::shared_ptr<void>> keptParts;
    uint32_t nextBodyID = 0;
    uint32_t nextShapeID = 0;
    std::shared_ptr<RigidBody> ground;
    IntrusiveList<RigidBody> movingBodies;
    IntrusiveList<RigidBody> restingBodies;
    IntrusiveList<Joint> jointList;
    IntrusiveList<Force> forceList;
    Arbiter* firstArbiter = nullptr;
    Pool<Arbiter> arbiterPool;

    EnhancedCollision collider;
    ImpulseSolver solver;
    ContactLedger ledger;
    Islands islands;

    int pps = 0;
    double timeScale = 1;
    /// The damping of one step.
    double calcdamping = 1;
    /// All whole: the frame time of one step, the time not yet stepped, and the clock at the last frame.
    Millis tick = 0;
    Millis accumulator = 0;
    Millis currTime = 0;
    uint32_t frames = 0;
    uint32_t steps = 0;
    /// A physics step has run in this frame.
    bool hasStepped = false;

    Callback<> onPreStepFunction, onPostStepFunction;
    Callback<double> onPrePhysicsStepFunction, onPostPhysicsStepFunction;
};

} // namespace ks::classic::physics
