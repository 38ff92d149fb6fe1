#include "games/dynamics/Background.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void Background::defineClass() {
    engine::MetaData::beginEntityDef<Background, Entity>();
}

void Background::createRenderers() {
    if (auto look = kernel.as<GameKernel>()->createRenderer(RendererKind::BACKGROUND))
        setRenderer(std::move(look));
}

} // namespace ks::games
