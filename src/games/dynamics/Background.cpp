/*
 * Registers a scenery tile as an entity type and has the game kernel make the renderer that shows
 * it.
 */
#include "games/dynamics/Background.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void Background::defineClass() {
    engine::MetaData::beginEntityDef<Background, Entity>();
}

void Background::createRenderers() {
    setRenderer(kernel.as<GameKernel>()->createRenderer(RendererKind::BACKGROUND));
}

} // namespace ks::games
