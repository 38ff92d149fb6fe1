/*
 * Builds the throwing rig out of physics bodies and drives it through one cycle: loaded,
 * launching, released. The arm is pinned to the space's static body, the ballast to the arm, and
 * the projectile hangs from the arm on a pin that serves as the sling. While loaded, the bodies
 * are kept asleep by `holdStill()`. `launch()` wakes them so that the ballast swings the arm, and
 * `release()` cuts the sling and lets the projectile go. `load()` and `resetRig()` prepare the
 * next throw, partly from where the pictures stand and not only from the bodies.
 */
#include "classic/game2/core/siege/Trebuchet.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/physics/Physics.h"
#include "classic/physics/dynamics/joints/PinJoint.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"

#include <utility>

namespace ks::classic::game2 {
namespace {

using math::MathEx;
using namespace physics;

constexpr double PIVOT_HEIGHT = 163;
constexpr double REST_DEGREES = -45;
/// Along the arm from the pivot.
constexpr double BALLAST_ARM_DIST = 42, SLING_ARM_DIST = -200, ROPE_ARM_DIST = -198;
constexpr double SLING_LENGTH = 90;
/// Where a projectile waits, from the arm.
constexpr Point TROUGH{-50, 130};
constexpr double THROW_LINE = 200;
constexpr double CLUSTER_SPREAD_DEGREES = 5;
/// The arm and the ballast pass through each other.
constexpr std::uint32_t RIG_GROUP = 1;

// Degrees of the arm, which rests at -45. A release at -40 is a misfire, one at 30 a throw
// straight up, one at 160 a throw at the ground; 100 falls in no range.
constexpr struct {
    double from, to;
    Feat feat;
} RELEASE_ANGLE_FEATS[] = {
    {-360, -35, Feat::Misfired}, {25, 40, Feat::ThrewStraightUp}, {150, 180, Feat::ThrewAtGround}};

// A heavier projectile gets a smaller multiple of its own mass: 10 gives 10 * 43 = 430, 100 gives
// 100 * 25 = 2500. The result peaks at 112.5 and falls to 0 at 225, so projectile masses have to
// stay well below that.
double ballastMassFor(double projectileMass) {
    return projectileMass * (45 - projectileMass / 5);
}

std::shared_ptr<PinJoint> pin(Space& space, RigidBody& a, Vector2D anchor, RigidBody& b, double length) {
    auto joint = std::make_shared<PinJoint>(a, b, anchor, Vector2D{});
    // Set by hand, so the length does not depend on where the bodies stand when they are joined;
    // `setUp()` pins limbs that are not in place yet.
    joint->dist = length;
    space.addJoint(joint);
    return joint;
}

} // namespace

// `pivot()` reads `base`, so `base` must stay declared ahead of `art`.
Trebuchet::Trebuchet(LevelHost& game, Point base, bool upgraded)
    : game(game), base(base), art(game, base, pivot(), upgraded) {}

Point Trebuchet::pivot() const {
    return {base.x, base.y - PIVOT_HEIGHT};
}

void Trebuchet::setUp() {
    arm = addLimb(250, 16, {-75, 0}, REST_DEGREES);
    pin(*game.space, game.space->defaultStaticBody(), Vector2D::fromPoint(pivot()), *arm, 0);
    ballast = addLimb(64, 85, {0, 37.5}, 0);
    pin(*game.space, *arm, {BALLAST_ARM_DIST, 0}, *ballast, 0);
    // Needs both limbs, for the sling and the ballast's mass, and must precede `resetRig()`, which
    // draws the rope to the loaded projectile.
    load(ProjectileMaterial::WOOD);
    resetRig();
}

std::shared_ptr<RigidBody> Trebuchet::addLimb(double width, double height, Point offset, double degrees) {
    const auto shape = std::make_shared<Polygon>(Polygon::createRectangle(width, height), Vector2D::fromPoint(offset),
                                                 Material::create(0.1, 0.1, 1));
    // The body starts at the base; `resetRig()` moves it to its place.
    auto limb = Physics::createBodyShape(game.space.get(), shape, {.x = base.x, .y = base.y, .angle = degrees});
    limb->group = RIG_GROUP;
    limb->addListener(RigidBody::ON_WAKE, {this, &Trebuchet::holdStill});
    return limb;
}

void Trebuchet::tearDown() {
    // Otherwise `holdStill()` would still act on a body that wakes during the removal.
    state = State::Released;
    unload();
    game.space->removeRigidBody(*arm);
    game.space->removeRigidBody(*ballast);
    art.remove();
}

bool Trebuchet::isPastThrowLine(double x) const {
    return x > base.x + THROW_LINE;
}

void Trebuchet::reload(std::string_view code) {
    if (isDestroyed())
        return;
    // The state changes before `load()`, so that the new projectile is already held still if it
    // wakes.
    const bool wasLoaded = std::exchange(state, State::Loaded) == State::Loaded;
    load(code);
    if (!wasLoaded)
        resetRig();
}

void Trebuchet::load(std::string_view code) {
    unload();
    // Measured from the arm's picture. With that at the pivot, the projectile lies 50 left of the
    // base and 33 above it. The arm's tip is then about (-141, 141) from the pivot, some 92 from
    // the projectile, close to the sling's 90.
    loaded = game.createProjectile(code, Vector2D::fromPoint(art.armPosition() + TROUGH));
    game.addProjectile(loaded);
    loaded->addListener(RigidBody::ON_WAKE, {this, &Trebuchet::holdStill});
    loaded->sleep();
    sling = pin(*game.space, *arm, {SLING_ARM_DIST, 0}, *loaded, SLING_LENGTH);
    // The ballast follows the projectile's mass, so each swap has to set it again.
    ballast->setMass(ballastMassFor(loaded->mass));
}

// Does nothing when empty. A released projectile is no longer in `loaded`, so reloading leaves it
// in the level.
void Trebuchet::unload() {
    cutSling();
    if (const auto projectile = std::exchange(loaded, nullptr)) {
        projectile->removeListener(RigidBody::ON_WAKE);
        game.removeProjectile(*projectile);
    }
}

void Trebuchet::cutSling() {
    if (sling)
        game.space->removeJoint(*std::exchange(sling, nullptr));
}

void Trebuchet::resetRig() {
    arm->p = Vector2D::fromPoint(pivot());
    arm->setAngle(REST_DEGREES * MathEx::DEG2RAD);
    holdStill(*arm);
    // From where the arm was shown, which the pictures have not yet followed to the pivot.
    ballast->p = Vector2D::fromPoint(art.armPosition()) + arm->rot * BALLAST_ARM_DIST;
    ballast->setAngle(0);
    holdStill(*ballast);
    art.pose(*arm, *ballast);
    renderRope();
}

/// Whatever knocks against a loaded trebuchet cannot set it going.
void Trebuchet::holdStill(RigidBody& body) {
    if (state != State::Loaded)
        return;
    // The lock is for the limbs alone; `launch()` undoes it, and a projectile is merely put back
    // to sleep.
    if (isBodyOf(body) && !body.rotationLocked())
        body.setRotationLocked(true);
    body.sleep();
}

void Trebuchet::launch() {
    if (state != State::Loaded)
        return;
    // Must come before the waking below, since `holdStill()` sends a body back to sleep while the
    // state is `Loaded`.
    state = State::Launching;
    game.context().sound().play("TrebuchetArmStartSnd");
    for (RigidBody* limb : {arm.get(), ballast.get()}) {
        limb->wake(game.space->stamp());
        limb->setRotationLocked(false);
    }
    loaded->wake(game.space->stamp());
}

void Trebuchet::release() {
    if (state != State::Launching)
        return;
    state = State::Released;
    game.context().sound().play("TrebuchetReleaseSnd");
    art.clearRope();
    cutSling();
    // `loaded` still holds the projectile after the split has removed it from the level, so the
    // lines below can use it.
    if (loaded->isCluster())
        splitCluster();
    reportReleaseAngle();
    loaded->performLaunchAction();
    // From here the trebuchet has no hold on the projectile, and `loaded` is null until the next
    // `load()`.
    std::exchange(loaded, nullptr)->removeListener(RigidBody::ON_WAKE);
}

// Three projectiles replace the cluster at the same point and speed, one straight on and one
// turned to each side.
void Trebuchet::splitCluster() {
    for (const double turn : {-CLUSTER_SPREAD_DEGREES, 0.0, CLUSTER_SPREAD_DEGREES}) {
        const auto projectile = game.createProjectile(loaded->getClusterMaterial(), loaded->p);
        projectile->v = loaded->v.rotate(turn);
        projectile->performLaunchAction();
        game.addProjectile(projectile);
    }
    game.removeProjectile(*loaded);
}

void Trebuchet::reportReleaseAngle() const {
    for (const auto& [from, to, feat] : RELEASE_ANGLE_FEATS)
        if (MathEx::isInRange(arm->a * MathEx::RAD2DEG, from, to))
            game.context().report(feat);
    // Independent of the angle, so one release can report both this and a feat from the table.
    if (arm->w < 0)
        game.context().report(Feat::ReleasedOnBackSwing);
}

void Trebuchet::update() {
    if (state == State::Launching)
        renderRope();
    art.pose(*arm, *ballast);
}

// Needs a loaded projectile, so it may run after `load()` and up to `release()`, but not later.
void Trebuchet::renderRope() {
    art.drawRope((arm->p + arm->rot * ROPE_ARM_DIST).toPoint(), loaded->p.toPoint());
}

// The state stays as it is; only the two limbs stop, not the projectile.
void Trebuchet::sleepBodies() {
    arm->sleep();
    ballast->sleep();
}

} // namespace ks::classic::game2
