/*
 * Adds moving parts to three kinds of block on top of what the common block renderer draws. The
 * chest follows state events, the cannon corrects its barrel each time that object is placed, and
 * the expanding projectile reads its block on every update. Pictures are looked up by name, and a
 * missing one is skipped.
 */
#include "games/display3d/SpecialBlockRenderers.h"

#include "engine/events/EngineEvents.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/projectiles/ProjectileExpanding.h"
#include "platform/sprites/ImageClip.h"

namespace ks::games {

namespace {

constexpr int OPEN_CHEST_FRAME = 14;

} // namespace

void BlockChestRenderer::activate() {
    BlockRenderer::activate();
    block->addListener(engine::StateEntityEvent::START_STATE, {this, &BlockChestRenderer::showState});
    // In the editor no state ever starts, and the lid must stay shut.
    showState();
}

void BlockChestRenderer::showState() {
    auto* clip = dynamic_cast<ImageClip*>(getDisplayObjectByName("chest").get());
    if (!clip)
        return;
    // Stopped first, so that in any state but the two below the clip stands still.
    clip->stop();
    if (block->curState() == BlockChest::OPENING)
        clip->play();
    else if (block->curState() == BlockChest::OPEN)
        clip->setCurrentFrame(OPEN_CHEST_FRAME);
}

void BlockCannonRenderer::transformDisplayObject(DisplayObject& object) {
    BlockRenderer::transformDisplayObject(object);
    const auto* cannon = block.as<BlockCannon>();
    if (!cannon || &object != getDisplayObjectByName("barrel").get())
        return;
    // Replaces the placement that the base class has just made. The offset turns with the block,
    // so the barrel stays on its mount when the block tilts.
    object.setPosition(Point{x, y} + cannon->barrelOffset.rotated(rotation));
    // Both angles are in radians and add up: a tilt of 0.2 and a launch angle of -0.5 show as
    // -0.3, about -17 degrees.
    object.setRotation(toDegrees(rotation + cannon->launchAngle()));
}

void ProjectileExpandingRenderer::deserialize(const engine::Bundle& bundle) {
    BlockRenderer::deserialize(bundle);
    bundle.read("startScale", _startScale);
    bundle.read("endScale", _endScale);
}

void ProjectileExpandingRenderer::activate() {
    BlockRenderer::activate();
    _projectile = getDisplayObjectByName("projectile");
    _expander = getDisplayObjectByName("expander");
    if (_expander)
        _expander->setVisible(false);
}

void ProjectileExpandingRenderer::update(Millis dt, Millis step) {
    BlockRenderer::update(dt, step);
    const auto* shot = block.as<ProjectileExpanding>();
    if (!shot)
        return;
    if (_projectile)
        _projectile->setVisible(!shot->expanding());
    if (!_expander)
        return;
    _expander->setVisible(shot->expanding());
    // With the default scales of 0 and 1, an `expandTime` of half the `expandRate` gives 0.5.
    if (shot->expanding())
        _expander->setScale(lerp(_startScale, _endScale, shot->expandTime / shot->expandRate));
}

} // namespace ks::games
