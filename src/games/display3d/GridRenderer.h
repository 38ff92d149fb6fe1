#pragma once

#include "engine/display/Renderer.h"
#include "platform/sprites/Image.h"

namespace ks::games {

/// The editor's alignment grid over the building area, between the scenery and the blocks. The editor owns it, and
/// makes a new one for a new spacing.
class GridRenderer : public engine::Renderer {
public:
    GridRenderer();

    /// Draws the picture, the first time.
    void activate() override;
    void enterView(engine::View& view) override;
    void exitView(engine::View& view) override;
    void render(engine::View&) override {}

    /// In world units. Set it before the renderer is added.
    double gridSize = 0;
    std::shared_ptr<Image> graphic;

protected:
    void tearDown() override;
    void updateGraphics() override;
};

} // namespace ks::games
