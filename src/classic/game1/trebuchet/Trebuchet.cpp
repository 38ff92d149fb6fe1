/*
 * Takes a siege engine built from physics bodies through loading, launching and releasing. setUp
 * pins the arm and the counterweight and calls reload, which poses them asleep and hangs a stone
 * from the arm. launch wakes them, and release gives the stone, or the three from a split cluster,
 * to Projectiles to be armed. `state` keeps these steps in order, while update moves the clips to
 * the bodies and redraws the sling.
 */
#include "classic/game1/trebuchet/Trebuchet.h"

#include "classic/game1/Bodies.h"
#include "classic/physics/dynamics/joints/PinJoint.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"
#include "platform/display/Shape.h"

namespace ks::classic::game1 {
namespace {

using physics::PinJoint;
using physics::RigidBody;
using physics::Vector2D;

/// Shared by the arm, the counterweight and the stone while it is loaded, which therefore pass through each other.
constexpr uint32_t RIG_GROUP = 1;

// Anchors, in the frames of the arm and of the counterweight.
constexpr Vector2D ARM_TIP{-200, 0};
// With each rectangle centred on its offset, the arm reaches from -200 to 50 and the counterweight
// from -52.5 to 17.5, so this anchor and the hook each lie 2.5 inside an edge. Change them
// together with the sizes in setUp.
constexpr Vector2D ARM_BUTT{47.5, 0};
constexpr Vector2D COUNTER_HOOK{0, -50};

// The loaded pose, from the pivot.
constexpr double LOADED_DEGREES = -45;
// Fits the arm's pose: the butt, 47.5 along an arm turned by -45 degrees, lies at about (33.6,
// -33.6), and the hook at (34, 17 - 50) = (34, -33).
constexpr Vector2D COUNTER_PLACE{34, 17};
constexpr Vector2D STONE_PLACE{-50, 130};

constexpr double CLUSTER_SPREAD_DEGREES = 5;
constexpr Rgb ROPE_COLOUR = 0x7A6D5D;

} // namespace

Trebuchet::Trebuchet(ContextPtr context, std::shared_ptr<physics::Space> space, Vector2D pivot)
    : context(std::move(context)), space(std::move(space)), pos(pivot), groupCounter(RIG_GROUP) {}

void Trebuchet::setUp() {
    Sprite::setUp();
    // Made early because Projectiles needs it, but added last so that it lies above the other
    // layers.
    const auto foreground = make<Sprite>();
    addChild(context->ownClip("TrebuchetBaseBackMC"))->setPosition(pos.toPoint());
    rope = addChild(make<Shape>());
    armMC = addChild(context->ownClip("ArmMC"));
    counterMC = addChild(context->ownClip("CounterWeightMC"));
    stones = addChild(make<Projectiles>(context, space, foreground));
    addChild(context->ownClip("TrebuchetBaseFrontMC"))->setPosition(pos.toPoint());
    addChild(foreground);

    // Both pins are made while the parts still stand at the world's origin, so their rest lengths are far too long
    // and they never pull; they only stop the anchors from moving apart. The throw is tuned to that.
    arm = addPart(250, 16, {-75, 0});
    space->addJoint(std::make_shared<PinJoint>(space->defaultStaticBody(), *arm, pos, Vector2D{}));
    counter = addPart(60, 70, {0, -17.5});
    space->addJoint(std::make_shared<PinJoint>(*arm, *counter, ARM_BUTT, COUNTER_HOOK));
    // Passes reload's guard because `state` starts as RELEASED.
    reload();
    update(0, 0);
}

void Trebuchet::tearDown() {
    stones->destroy();
    Sprite::tearDown();
}

std::shared_ptr<RigidBody> Trebuchet::addPart(double width, double height, Vector2D offset) const {
    const auto part = make<RigidBody>();
    part->addShape(std::make_shared<physics::Polygon>(physics::Polygon::createRectangle(width, height), offset,
                                                      physics::Material::create(0, 0, 1)));
    part->group = RIG_GROUP;
    space->addRigidBody(*part);
    return part;
}

void Trebuchet::reload() {
    if (state != State::RELEASED)
        return;
    arm->setAngle(math::MathEx::degToRad(LOADED_DEGREES));
    arm->p = pos;
    arm->setRotationLocked(true);
    arm->sleep();
    counter->p = pos + COUNTER_PLACE;
    counter->setAngle(0);
    counter->sleep();
    // Must be set before setStoneType, which loads a stone only in this state. The pose must come
    // first too, because the sling is measured from the arm as it stands.
    state = State::LOADED;
    setStoneType(loadedStoneType);
}

void Trebuchet::setStoneType(StoneType type) {
    loadedStoneType = type;
    counter->setMass(Ammunition::of(type, context->rules).counterMass);
    if (state == State::LOADED)
        loadStone();
}

void Trebuchet::loadStone() {
    // A change of type while loaded also comes here, so the old stone has to go. After a release
    // the pointer is null and the thrown stones stay.
    if (loadedStone)
        stones->removeStone(*loadedStone);
    dropSling();
    loadedStone = &stones->createStone(loadedStoneType, pos + STONE_PLACE, RIG_GROUP);
    loadedStone->sleep();
    // Made once the stone is in place. The arm's tip is then at about (-141, 141) from the pivot
    // and the stone at (-50, 130), which makes the sling about 92 long.
    stoneJoint = std::make_shared<PinJoint>(*arm, *loadedStone, ARM_TIP, Vector2D{});
    space->addJoint(stoneJoint);
}

void Trebuchet::dropSling() {
    if (stoneJoint)
        space->removeJoint(*std::exchange(stoneJoint, nullptr));
}

void Trebuchet::launch() {
    if (state != State::LOADED)
        return;
    for (RigidBody* body : {arm.get(), counter.get(), loadedStone})
        body->wake(space->stamp());
    arm->setRotationLocked(false);
    // With a group of its own, the stone no longer passes through the arm and the counterweight.
    loadedStone->group = ++groupCounter;
    state = State::LAUNCHING;
}

void Trebuchet::release(const Projectiles::Targets& targets) {
    if (state != State::LAUNCHING)
        return;
    stones->arm(isCluster(loadedStoneType) ? splitCluster() : std::vector{loadedStone}, targets);
    // Cleared so that the next loadStone leaves the thrown stone alone and drawSling stops drawing
    // the rope.
    loadedStone = nullptr;
    dropSling();
    state = State::RELEASED;
}

/// The three start on one spot, and push each other apart as they fly.
std::vector<RigidBody*> Trebuchet::splitCluster() {
    stones->removeStone(*loadedStone);
    std::vector<RigidBody*> shot;
    for (const double degrees : {0.0, -CLUSTER_SPREAD_DEGREES, CLUSTER_SPREAD_DEGREES}) {
        // Each gets a different group, or they would pass through each other. After a first launch
        // the counter is 2, so they take 2, 3 and 4 and leave it at 5; the next launch takes 6.
        shot.push_back(&stones->createStone(plainTypeOf(loadedStoneType), loadedStone->p, groupCounter++));
        shot.back()->v = loadedStone->v.rotate(degrees, context->rules.physics);
    }
    return shot;
}

void Trebuchet::update(uint32_t time, Seconds dt) {
    updateBody(*armMC, *arm);
    updateBody(*counterMC, *counter);
    stones->update(time, dt);
    drawSling();
}

void Trebuchet::drawSling() {
    Graphics& pen = rope->graphics();
    pen.clear();
    if (!loadedStone)
        return;
    pen.lineStyle(2, ROPE_COLOUR);
    pen.moveTo((arm->p + ARM_TIP.rotateByVector(arm->rot)).toPoint());
    pen.lineTo(loadedStone->p.toPoint());
}

} // namespace ks::classic::game1
