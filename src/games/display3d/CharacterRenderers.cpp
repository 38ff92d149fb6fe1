/*
 * Plays the animation named after a character's current state, and shows a shield over a person
 * while it is shielded. State events drive the animation, and the frame update drives the shield,
 * which is created hidden when the record is read.
 */
#include "games/display3d/CharacterRenderers.h"

#include "debug/Debug.h"
#include "engine/events/EngineEvents.h"
#include "games/GameKernel.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "platform/display/DisplayObject.h"

namespace ks::games {

void BlockCharacterRenderer::activate() {
    AnimationRenderer3D::activate();
    entity->addListener(engine::StateEntityEvent::START_STATE, {this, &BlockCharacterRenderer::showState});
    // The character has begun to idle before its renderer is activated.
    showState();
    // Bounds trail the pose by a frame, so without a first pose they would start out at the world's origin.
    AnimationRenderer3D::update(0, 0);
}

void BlockCharacterRenderer::showState() {
    // A state without an animation of its name leaves this null, and nothing is started.
    curAnimation = getAnimationByName(entity.as<BlockCharacter>()->curState());
    if (!curAnimation)
        return;
    curAnimation->stop();
    curAnimation->play();
}

void BlockPersonRenderer::deserialize(const engine::Bundle& bundle) {
    BlockCharacterRenderer::deserialize(bundle);
    const auto entry = bundle.getBundle("shieldDisplayObject");
    // The editor gets no shield, so the later steps must cope with a null one.
    if (!entry || kernel.as<GameKernel>()->isEditing)
        return;
    const auto asset = assetOf(*entry);
    shield = asset ? createDisplayObject(*asset) : nullptr;
    if (!shield)
        return debug::Debug::error("Failed to add shieldDisplayObject.", entity.get(), entry);
    shield->setVisible(false);
    addDisplayObjectByName(shield, "shield");
}

void BlockPersonRenderer::activate() {
    BlockCharacterRenderer::activate();
    // Comes after the base activation, so that the shield takes the last place among all the
    // pictures present by then.
    if (shield)
        setDisplayObjectIndex(shield, static_cast<int>(_displayObjects.size()) - 1);
}

void BlockPersonRenderer::update(Millis dt, Millis step) {
    BlockCharacterRenderer::update(dt, step);
    // The entity is tested after the base update, and both it and the shield are needed below.
    if (!shield || !entity)
        return;
    transformDisplayObject(*shield);
    shield->setVisible(entity.as<BlockPerson>()->shielded());
}

} // namespace ks::games
