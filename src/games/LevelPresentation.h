#pragma once

#include "games/Presentation.h"

namespace ks::games {

/// The level as players see it: the renderers of display3d, the view of views3d and the HUD.
class LevelPresentation : public Presentation {
public:
    /// Makes it the current runtime's. Without that, levels run unseen.
    static void install();

    std::shared_ptr<engine::EntityRenderer> createRenderer(RendererKind kind) override;
    std::shared_ptr<engine::GpuView> createView(const Rectangle& viewport) override;
    void createSkyLayer(engine::GpuView& view, const std::string& assetKey) override;
    std::shared_ptr<LevelHud> createHud(Game& game) override;
};

} // namespace ks::games
