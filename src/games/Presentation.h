#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <string>

namespace ks::engine {
class EntityRenderer;
class GpuView;
} // namespace ks::engine

namespace ks::shapes {
struct Polygon;
}

namespace ks::games {

class Game;
class LevelHud;

enum class RendererKind {
    BACKGROUND,
    BALLISTA,
    BLOCK,
    BLOCK_CANNON,
    BLOCK_CHARACTER,
    BLOCK_CHEST,
    BLOCK_EFFECT,
    BLOCK_PERSON,
    BLOCK_TERRAIN,
    CANNON,
    CATAPULT,
    JOINT,
    PROJECTILE_EXPANDING,
    TREBUCHET,
};

/// Makes everything by which a level is seen. It is a service of the runtime; without one a level has no
/// renderers, effects, scenery or HUD, and plays out exactly as it would with them.
class Presentation {
public:
    virtual ~Presentation() = default;

    virtual std::shared_ptr<engine::EntityRenderer> createRenderer(RendererKind kind) = 0;
    virtual std::shared_ptr<engine::GpuView> createView(const Rectangle& viewport) = 0;
    /// The view is one that `createView` made.
    virtual void createSkyLayer(engine::GpuView& view, const std::string& assetKey) = 0;
    /// The screen's view, player and weapon are ready. The HUD joins the view's root HUD.
    virtual std::shared_ptr<LevelHud> createHud(Game& game) = 0;
};

/// What a breaking block needs of the renderer of each of its pieces.
class PieceRenderer {
public:
    /// Cuts `polygon` (in the world) out of the picture of the block that broke, which turns about `pivot` and
    /// whose top-left corner would lie at `origin` if it were upright. False when there is no picture to cut.
    virtual bool cropRendererFromPolygon(engine::EntityRenderer& parent, Point pivot, shapes::Polygon polygon,
                                         Point origin) = 0;

protected:
    ~PieceRenderer() = default;
};

/// The renderer of a weapon that shows its load.
class ProjectileCarrier {
public:
    virtual void removeProjectile() = 0;

protected:
    ~ProjectileCarrier() = default;
};

} // namespace ks::games
