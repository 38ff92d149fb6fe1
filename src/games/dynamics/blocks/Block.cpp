/*
 * Carries a block from prototype data through activation, updates and death while keeping its
 * physics body and its entity state in step. Activation looks up the material first, then gives
 * the body its shapes, pose and space, and leaves the base activation for last. From then on the
 * simulation moves the body, and update copies the pose back before it runs the modifiers and
 * whatever fate is waiting. Death takes the body out of the space.
 */
#include "games/dynamics/blocks/Block.h"

#include "debug/Debug.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/common/LevelSounds.h"
#include "games/common/PhysicsParser.h"
#include "games/dynamics/Player.h"
#include "math/MathEx.h"

namespace ks::games {

using debug::Debug;
using math::MathEx;

namespace {
constexpr int STEPS_BETWEEN_BOUNDS_CHECKS = 5;
constexpr int EXPLOSIVE_PRIORITY = 1;
constexpr Seconds LIFETIME_SOUND_FADE = 0.5;
} // namespace

// Stands in while no material is resolved, so material() has something to refer to before activate
// and after tearDown. It is unbreakable, so canBreak answers false in that time.
const BlockMaterial Block::NO_MATERIAL = [] {
    BlockMaterial none;
    none.isBreakable = false;
    return none;
}();

void Block::defineClass() {
    engine::MetaData::beginEntityDef<Block, StateEntity>()
        .definePrototypeProperty("prettyName", &Block::prettyName)
        .definePrototypeProperty("materialsPrototype", &Block::materialsPrototype)
        .definePrototypeProperty("bodiesPrototype", &Block::bodiesPrototype)
        .definePrototypeProperty("isStatic", &Block::isStatic)
        .definePrototypeProperty("materialType", &Block::materialType)
        .definePrototypeProperty("bodyType", &Block::bodyType)
        .definePrototypeProperty("breakBlocks", &Block::breakBlocks)
        .definePrototypeProperty("shardModifier", &Block::shardModifier)
        .definePrototypeProperty("fireModifier", &Block::fireModifier)
        .definePrototypeProperty("electricModifier", &Block::electricModifier)
        .definePrototypeProperty("magneticModifier", &Block::magneticModifier)
        .definePrototypeProperty("iceModifier", &Block::iceModifier)
        .definePrototypeProperty("woodModifier", &Block::woodModifier)
        .definePrototypeProperty("beeModifier", &Block::beeModifier)
        .definePrototypeProperty("explodeOnContact", &Block::explodeOnContact)
        .definePrototypeProperty("explosionForce", &Block::explosionForce)
        .definePrototypeProperty("explosionRadius", &Block::explosionRadius)
        .definePrototypeProperty("explosionDelayMin", &Block::explosionDelayMin)
        .definePrototypeProperty("explosionDelayMax", &Block::explosionDelayMax)
        .definePrototypeProperty("breakOnContact", &Block::breakOnContact)
        .definePrototypeProperty("explodeEffectNames", &Block::explodeEffectNames)
        .definePrototypeProperty("breakEffectNames", &Block::breakEffectNames)
        .definePrototypeProperty("deathEffectNames", &Block::deathEffectNames)
        .definePrototypeProperty("lifetimeSounds", &Block::lifetimeSounds)
        .definePrototypeProperty("explodeSounds", &Block::explodeSounds)
        .definePrototypeProperty("breakSounds", &Block::breakSounds)
        .definePrototypeProperty("deathSounds", &Block::deathSounds)
        .definePrototypeProperty("impactSounds", &Block::impactSounds)
        .definePrototypeProperty("killOnContact", &Block::killOnContact)
        .definePrototypeProperty("capVelocity", &Block::capVelocity)
        .definePrototypeProperty("maxVelocity", &Block::maxVelocity)
        .definePrototypeProperty("livingDelayRate", &Block::livingDelayRate);
}

void Block::create(engine::Kernel& kernel) {
    gk = &dynamic_cast<GameKernel&>(kernel);
    saveOnce = gk->tuning.saveOnce;
    StateEntity::create(kernel);
}

void Block::createRenderers() {
    setRenderer(gk->createRenderer(rendererKind()));
}

void Block::prototype(const Bundle& bundle) {
    StateEntity::prototype(bundle);
    // Joints choose their blocks by layer, so it is needed even when nothing is drawn.
    if (const auto look = bundle.getBundle("renderer"))
        look->read("layer", layer);
}

std::array<BlockModifier*, 7> Block::modifiers() {
    return {&shardModifier, &fireModifier, &electricModifier, &magneticModifier,
            &iceModifier,   &woodModifier, &beeModifier};
}

// When the material cannot be resolved this returns quietly and leaves the block inactive, so a
// caller has to ask isActive() afterwards, as BlockCannon does.
void Block::activate() {
    if (isActive() || !isCreated() || !resolveMaterial())
        return;
    createBody(body, bodyType);
    // The pose may have been set or restored earlier. Handing it on before the body enters the
    // space keeps the first step from seeing the block elsewhere.
    setTo(x, y);
    setRotation(rotation);
    body.setSpace(&gk->space);
    for (BlockModifier* modifier : modifiers())
        modifier->init(*this);

    if (material().isExplosive)
        priority = EXPLOSIVE_PRIORITY;
    activationOrder = gk->nextActivationOrder();
    levelPlayer = gk->entityManager->find<Player>();
    // deactivate picks its branch by the same flag, so isEditing has to stay as it is while the
    // block is active, or the listener or the sounds are not undone.
    if (gk->isEditing)
        gk->addListener(engine::KernelEvent::RESUME, {this, &Block::stopBody});
    else
        for (const auto& record : each(lifetimeSounds))
            loopSound(*record);
    StateEntity::activate();
}

bool Block::resolveMaterial() {
    if (!gk->blockTables.load(*gk->prototypeManager, materialsPrototype, bodiesPrototype))
        return false;
    if (materialType.empty()) {
        Debug::error("No materialType specified for block", *this);
        return false;
    }
    const BlockMaterial* found = gk->blockTables.findMaterial(materialType);
    if (!found) {
        Debug::error("Material type '" + materialType + "' is not defined for block", *this);
        return false;
    }
    // Keeps the address of the table's entry, which therefore has to stay in place while the block
    // uses it.
    setMaterial(*found);
    return true;
}

void Block::createBody(physics::Body& target, const std::string& type) {
    // Shapes that are already there are kept. A fracture piece relies on this: it brings its own
    // polygon and needs no bodyType.
    if (target.shapes().empty()) {
        if (type.empty())
            return Debug::error("No bodyType specified for block", *this);
        const Bundle* record = gk->blockTables.findBody(type);
        if (!record)
            return Debug::error("Body type '" + type + "' is not defined for block", *this);
        PhysicsParser::deserializeBody(target, *record);
    }
    target.setShapeMaterials(material().material);
    target.setShapeFilters(GameKernel::blockFilter);
    target.setType(isStatic ? physics::Body::Type::STATIC : physics::Body::Type::DYNAMIC);
    // The callback captures this, so a block must not be copied or moved once its body is built.
    // BlockCannon's barrel passes through here too and leads back to the same block.
    target.userData = {.block = this, .graphicUpdate = [this](physics::Body& moved) { handlePhysicsStep(moved); }};
}

void Block::deactivate() {
    if (!isActive())
        return;
    body.setSpace(nullptr);
    if (gk->isEditing)
        gk->removeListener(engine::KernelEvent::RESUME, {this, &Block::stopBody});
    else
        for (const auto& record : each(lifetimeSounds))
            fadeOutSound(*record, LIFETIME_SOUND_FADE);
    StateEntity::deactivate();
}

void Block::tearDown() {
    body.setSpace(nullptr);
    for (BlockModifier* modifier : modifiers())
        modifier->destroy();
    StateEntity::tearDown();
    currentMaterial = &NO_MATERIAL;
}

void Block::setTo(double newX, double newY) {
    StateEntity::setTo(newX, newY);
    body.setPosition({newX, newY});
    stopIfEditing(body);
}

void Block::setRotation(double angle) {
    StateEntity::setRotation(angle);
    body.setRotation(angle);
    stopIfEditing(body);
}

void Block::stopIfEditing(physics::Body& target) const {
    // isCreated() has to be asked first: gk is null until create, and a pose can be set before
    // that.
    if (!isCreated() || !gk->isEditing)
        return;
    target.setVelocity({});
    target.setAngularVelocity(0);
}

bool Block::liesAbove(const Block& other) const {
    return layer != other.layer ? layer > other.layer : activationOrder > other.activationOrder;
}

bool Block::isAtRest() const {
    const auto isRunning = [](const BlockModifier& modifier) { return modifier.enabled && !modifier.isInfinite; };
    return body.isSleeping() && !hasPendingFate() && !isRunning(shardModifier) && !isRunning(fireModifier) &&
           !isRunning(electricModifier) && !isRunning(beeModifier);
}

void Block::update(Millis step) {
    if (!isActive())
        return;
    StateEntity::update(step);
    // The simulation owns the pose. Without this copy, save and the bounds check would go on using
    // the place where the block was put.
    x = body.position().x;
    y = body.position().y;
    rotation = body.rotation();
    if (gk->isEditing)
        return;
    // Stands ahead of the isStatic return, so static blocks are checked as well. The check may
    // kill, which is why isDead() is asked again below.
    if (gk->loop() % STEPS_BETWEEN_BOUNDS_CHECKS == 0 && !isDead())
        checkOutOfBounds();
    if (isStatic || isDead())
        return;

    for (BlockModifier* modifier : modifiers())
        modifier->update(step);
    if (shardModifier.isComplete() && collidingWithSomething)
        return kill();
    // A queued break goes before a queued death, because handleBreakApart refuses a dead block and
    // no pieces would appear. If the break has killed the block, the kill that follows returns at
    // once.
    resolveConditions();
    burnFuse(step);
    carryOutQueuedBreak();
    if (needsToDie)
        kill();
}

void Block::checkOutOfBounds() {
    // One that straddles the edge stays, since its box still meets the bounds. Without
    // deleteBounds nothing is removed.
    if (!gk->deleteBounds || gk->deleteBounds->contains(x, y) || gk->deleteBounds->intersects(body.bounds()))
        return;
    if (!material().isInvincible)
        return kill();
    // kill() would turn an invincible block away, so its two steps are taken here directly.
    StateEntity::kill();
    onDeath();
}

void Block::kill() {
    if (isDead() || !isCreated() || material().isInvincible)
        return;
    StateEntity::kill();
    onDeath();
}

void Block::flagForKill(When when) {
    if (shielded())
        return;
    // A queued death waits for the end of update, so a caller inside a contact pass does not lose
    // the body halfway through.
    if (when == When::NOW)
        kill();
    else
        needsToDie = true;
}

void Block::onDeath() {
    if (!gk->isEditing) {
        gk->playEffectsAt(deathEffectNames, {x, y});
        gk->playSounds(deathSounds);
        // The player has to see what the block died of.
        if (Player* listener = player())
            listener->onBlockDeath(*this);
        putOutFire();
        deElectrify();
    }
    body.setSpace(nullptr);
}

void Block::save(Bundle& bundle) const {
    bundle.putFloat("x", x);
    bundle.putFloat("y", y);
    // Whole degrees are stored: 0.5 radians is 28.65 degrees, is written as 29 and comes back as
    // about 0.506. A rotation of exactly 0 is left out, and restore then keeps the value it has.
    if (rotation != 0)
        bundle.putFloat("r", roundHalfUp(MathEx::radToDeg(rotation)));
}

void Block::restore(const Bundle& bundle) {
    readReal(bundle, "x", x);
    readReal(bundle, "y", y);
    if (double degrees = 0; readReal(bundle, "r", degrees))
        rotation = MathEx::degToRad(degrees);
}

} // namespace ks::games
