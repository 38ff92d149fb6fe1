/*
 * Gives the effect a `ParticleEffectRenderer` and forwards presets and the order to stop to it.
 * Without that renderer a preset is dropped, so `setPreset` has an effect only after the renderers
 * are made.
 */
#include "engine/dynamics/ParticleEffect.h"

#include "engine/display3d/ParticleEffectRenderer.h"
#include "engine/dynamics/MetaData.h"

namespace ks::engine {

void ParticleEffect::defineClass() {
    MetaData::beginEntityDef<ParticleEffect, Effect>();
}

void ParticleEffect::createRenderers() {
    setRenderer(make<ParticleEffectRenderer>());
}

void ParticleEffect::stopEmitting() {
    if (auto* particles = rendererAs<ParticleEffectRenderer>())
        particles->stopEmitting();
    else if (isCreated() && !renderer())
        kill(); // In a headless world there are no particles to wait for.
}

void ParticleEffect::setPreset(const std::shared_ptr<ParticleSystemPreset>& preset) {
    if (auto* particles = rendererAs<ParticleEffectRenderer>())
        particles->setPreset(preset);
}

void ParticleEffect::handleOwnerDeath() {
    stopEmitting();
    Effect::handleOwnerDeath();
}

} // namespace ks::engine
