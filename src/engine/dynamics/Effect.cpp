/*
 * Moves a visual entity at each step, onto its owner or along its velocity, and ends it once its
 * elapsed time reaches its life.
 */
#include "engine/dynamics/Effect.h"

#include "engine/display3d/EffectRenderer.h"
#include "engine/dynamics/MetaData.h"

namespace ks::engine {

void Effect::defineClass() {
    MetaData::beginEntityDef<Effect, Entity>()
        .definePrototypeProperty("life", &Effect::life)
        .definePrototypeProperty("velocity", &Effect::velocity);
}

Effect::Effect() {
    isPaused = true;
    isSavable = false;
    isIndexable = false;
}

void Effect::createRenderers() {
    setRenderer(make<EffectRenderer>());
}

void Effect::activate() {
    if (owner) {
        isPaused = false;
        // One below the owner's priority is updated after it, so the effect copies the place that
        // the owner reached in the same step.
        setPriority(owner->priority - 1);
        followOwner();
        owner->addListener(EntityEvent::DEATH, {this, &Effect::handleOwnerDeath});
    }
    elapsed = 0;
    Entity::activate();
    // Starts an ownerless effect that has a life. With neither owner nor life, nothing here lifts
    // the constructor's pause.
    if (life >= 0)
        isPaused = false;
}

void Effect::update(Millis step) {
    if (owner) {
        followOwner();
    } else {
        x += velocity.x * step * 0.001;
        y += velocity.y * step * 0.001;
    }
    if (life < 0)
        return;
    elapsed += step;
    if (elapsed >= life * MILLIS_PER_SECOND)
        handleTimeElapsed();
}

void Effect::followOwner() {
    x = owner->x;
    y = owner->y;
    rotation = owner->rotation;
}

} // namespace ks::engine
