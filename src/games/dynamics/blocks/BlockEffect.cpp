/*
 * Ties an effect's life to its owner: when the owner dies, the effect kills itself after the base
 * class has responded.
 */
#include "games/dynamics/blocks/BlockEffect.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void BlockEffect::defineClass() {
    engine::MetaData::beginEntityDef<BlockEffect, Effect>();
}

void BlockEffect::createRenderers() {
    setRenderer(kernel.as<GameKernel>()->createRenderer(RendererKind::BLOCK_EFFECT));
}

void BlockEffect::handleOwnerDeath() {
    Effect::handleOwnerDeath();
    kill();
}

} // namespace ks::games
