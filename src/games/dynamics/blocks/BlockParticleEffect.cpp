/*
 * Fits a particle effect to the block that owns it, by setting each emitter's spread from the
 * block's bounds on activation.
 */
#include "games/dynamics/blocks/BlockParticleEffect.h"

#include "engine/display3d/ParticleEffectRenderer.h"
#include "engine/dynamics/MetaData.h"
#include "games/dynamics/blocks/Block.h"

namespace ks::games {

void BlockParticleEffect::defineClass() {
    engine::MetaData::beginEntityDef<BlockParticleEffect, ParticleEffect>();
}

void BlockParticleEffect::activate() {
    ParticleEffect::activate();
    const Block* block = owner.as<Block>();
    auto* look = rendererAs<engine::ParticleEffectRenderer>();
    if (!block || !look)
        return;
    const Rectangle box = block->localBounds();
    for (const auto& system : look->particleSystems) {
        // Half the size reaches from the centre to either edge: a box 40 wide gives 20.
        system->preset->emitterXVariance = box.width / 2;
        system->preset->emitterYVariance = box.height / 2;
    }
}

} // namespace ks::games
