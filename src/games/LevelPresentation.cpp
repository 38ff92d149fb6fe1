/*
 * Connects the level's logic to its concrete renderers, view and HUD, so that the logic itself
 * depends only on the `Presentation` interface. Once `install` has registered an instance with the
 * current runtime, the factory methods build the concrete classes and return them as their base
 * types. The sky layer and the HUD build on a view that exists already.
 */
#include "games/LevelPresentation.h"

#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/display3d/BlockEffectRenderer.h"
#include "games/display3d/CharacterRenderers.h"
#include "games/display3d/JointRenderer.h"
#include "games/display3d/SceneryRenderers.h"
#include "games/display3d/SpecialBlockRenderers.h"
#include "games/display3d/weapons/WeaponRenderers.h"
#include "games/hud/GameHud.h"
#include "games/views3d/GameView3D.h"
#include "platform/core/Runtime.h"

namespace ks::games {

// Registered under the type `Presentation`, not under its own, because the interface is the key by
// which it is looked up.
void LevelPresentation::install() {
    Runtime::current().provide<Presentation>(std::make_shared<LevelPresentation>());
}

// A new `RendererKind` needs a case here, or its entities get a null renderer.
std::shared_ptr<engine::EntityRenderer> LevelPresentation::createRenderer(RendererKind kind) {
    switch (kind) {
    case RendererKind::BACKGROUND: return make<BackgroundRenderer>();
    case RendererKind::BALLISTA: return make<BallistaRenderer>();
    case RendererKind::BLOCK: return make<BlockRenderer>();
    case RendererKind::BLOCK_CANNON: return make<BlockCannonRenderer>();
    case RendererKind::BLOCK_CHARACTER: return make<BlockCharacterRenderer>();
    case RendererKind::BLOCK_CHEST: return make<BlockChestRenderer>();
    case RendererKind::BLOCK_EFFECT: return make<BlockEffectRenderer>();
    case RendererKind::BLOCK_PERSON: return make<BlockPersonRenderer>();
    case RendererKind::BLOCK_TERRAIN: return make<BlockTerrainRenderer>();
    case RendererKind::CANNON: return make<CannonRenderer>();
    case RendererKind::CATAPULT: return make<CatapultRenderer>();
    case RendererKind::JOINT: return make<JointRenderer>();
    case RendererKind::PROJECTILE_EXPANDING: return make<ProjectileExpandingRenderer>();
    case RendererKind::TREBUCHET: return make<TrebuchetRenderer>();
    }
    return nullptr;
}

std::shared_ptr<engine::GpuView> LevelPresentation::createView(const Rectangle& viewport) {
    return make<GameView3D>(viewport.x, viewport.y, viewport.width, viewport.height);
}

void LevelPresentation::createSkyLayer(engine::GpuView& view, const std::string& assetKey) {
    // The cast is to a reference, so a view of another type throws `std::bad_cast` instead of
    // being passed over.
    dynamic_cast<GameView3D&>(view).createSkyLayer(assetKey);
}

std::shared_ptr<LevelHud> LevelPresentation::createHud(Game& game) {
    // The game's view and its root HUD must exist by now, as both are dereferenced or passed on
    // here without a check.
    return make<GameHud>(game.kernel(), "hud", game.view()->rootHUD.get(), game);
}

} // namespace ks::games
