/*
 * Holds blocks together with a physics constraint and passes fire and electricity between them.
 * Linking finds the blocks at the joint's point, builds the constraint and makes the joint a child
 * of the first block; unlinking reverses this. So x and y are in the first block's frame while
 * linked and in the world's frame otherwise, and saving converts them. When a held block dies, the
 * joint links again from scratch and dies itself if that gives no fit replacement.
 */
#include "games/dynamics/Joint.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/blocks/Block.h"

#include <algorithm>

namespace ks::games {

using engine::EntityEvent;

namespace {

// Works one way, so update calls it once for each direction. A target that already has the
// condition is left alone, so fire does not bounce back.
void conduct(const Block& from, Block& to) {
    if (from.fireModifier.enabled && from.fireModifier.allowSpread && !to.fireModifier.enabled)
        to.setOnFire();
    if (from.electricModifier.enabled && from.electricModifier.allowSpread && !to.electricModifier.enabled)
        to.electrify();
}

} // namespace

void Joint::defineClass() {
    engine::MetaData::beginEntityDef<Joint, Entity>()
        .definePrototypeProperty("type", &Joint::type)
        .definePrototypeProperty("minSpeed", &Joint::minSpeed)
        .definePrototypeProperty("maxSpeed", &Joint::maxSpeed);
}

GameKernel& Joint::gameKernel() const {
    return dynamic_cast<GameKernel&>(*kernel);
}

void Joint::createRenderers() {
    setRenderer(gameKernel().createRenderer(RendererKind::JOINT));
}

void Joint::activate() {
    // The lower bound is applied last and wins if the two are crossed. With the default fields a
    // speed of 5 becomes 1.
    speed = std::max(std::min(speed, maxSpeed), minSpeed);
    Entity::activate();
}

void Joint::deactivate() {
    joint.reset();
    Entity::deactivate();
}

void Joint::kill() {
    joint.reset();
    Entity::kill();
}

bool Joint::linkEntities() {
    // Must come first: it turns x and y back into world coordinates, which the search below needs,
    // and drops the old listeners.
    unlinkEntities();
    const auto blocks = gameKernel().getBlocksUnder(x, y);
    if (blocks.empty() || type < PIVOT || type > MOTOR)
        return false;
    block1 = blocks[0];
    block2 = blocks.size() > 1 ? blocks[1] : nullptr;
    for (Block* block : {block1.get(), block2.get()})
        if (block)
            block->addListener(EntityEvent::DEATH, {this, &Joint::handleBlockDeath});

    physics::Body& first = block1->body;
    physics::Body& second = block2 ? block2->body : gameKernel().space.world();
    // Both anchors come from the same world point, so the constraint starts satisfied and does not
    // jerk the blocks.
    const Point anchor1 = first.worldToLocal({x, y});
    const Point anchor2 = second.worldToLocal({x, y});
    // A weld keeps the angle the blocks have now: rotations of 0.1 and 0.4 give 0.3. A motor uses
    // the pivot too, and update does the turning.
    if (type == WELD)
        joint =
            std::make_unique<physics::WeldJoint>(first, second, anchor1, anchor2, second.rotation() - first.rotation());
    else
        joint = std::make_unique<physics::PivotJoint>(first, second, anchor1, anchor2);

    setTo(anchor1.x, anchor1.y);
    setParent(block1);
    return true;
}

void Joint::unlinkEntities() {
    if (block1) {
        // Worked out while x and y are still relative to the block, before the parent is dropped.
        const Point place = block1->body.localToWorld({x, y});
        setParent(nullptr);
        setTo(place.x, place.y);
        setRotation(0);
    }
    for (Block* block : {block1.get(), block2.get()})
        if (block)
            block->removeListener(EntityEvent::DEATH, {this, &Joint::handleBlockDeath});
    // Cleared only after the listeners are off, since the loop above reaches the blocks through
    // these references.
    block1 = block2 = nullptr;
    joint.reset();
}

void Joint::handleBlockDeath() {
    if (isDead() || gameKernel().isEditing)
        return;
    // Read before linking again, which replaces block2. If one of two blocks dies and another
    // still lies under the point with the survivor, those two are joined; if the survivor is
    // alone, the joint dies.
    const bool heldTwo = block2 != nullptr;
    // What joined two blocks never nails the survivor to the sky.
    if (!linkEntities() || (heldTwo && !block2))
        kill();
}

void Joint::update(Millis) {
    // Set anew on each update, so collisions slow the block only briefly. This also runs in the
    // editor, whereas conduction below does not.
    if (type == MOTOR && block1)
        block1->body.setAngularVelocity(reversed ? speed : -speed);
    if (!block1 || !block2 || gameKernel().isEditing)
        return;
    conduct(*block1, *block2);
    conduct(*block2, *block1);
}

void Joint::save(Bundle& bundle) const {
    // The editor can save a castle while it settles.
    const Point place = block1 ? block1->body.localToWorld({x, y}) : Point{x, y};
    bundle.putFloat("x", place.x);
    bundle.putFloat("y", place.y);
    if (type == MOTOR) {
        bundle.putFloat("s", speed);
        bundle.putBool("r", reversed);
    }
}

void Joint::restore(const Bundle& bundle) {
    readReal(bundle, "x", x);
    readReal(bundle, "y", y);
    // The type must already be set, because it decides whether the speed and direction are read.
    // The speed is not limited here; activate does that.
    if (type == MOTOR) {
        readReal(bundle, "s", speed);
        readTyped(bundle, "r", engine::DataType::BOOL, reversed);
    }
}

} // namespace ks::games
