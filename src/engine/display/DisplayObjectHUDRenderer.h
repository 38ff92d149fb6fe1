#pragma once

#include "engine/display/HUDRenderer.h"
#include "platform/display/Sprite.h"

namespace ks::engine {

/// A HUD node whose content is one display-list container. In a view, the containers of a tree lie side by side in
/// the HUD layer, in tree order.
class DisplayObjectHUDRenderer : public HUDRenderer {
public:
    using HUDRenderer::HUDRenderer;

    void enterView(View& view) override;
    void exitView(View& view) override;
    /// Tests a point of the stage against the container's box, or if `precise` against what it draws.
    bool hitTest(double pointX, double pointY, bool precise = false) const override;

    const std::shared_ptr<Sprite> container = make<Sprite>();

protected:
    void setUp() override;
    void tearDown() override;
    void updateGraphics() override;
};

} // namespace ks::engine
