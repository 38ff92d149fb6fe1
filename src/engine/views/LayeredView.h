#pragma once

#include "engine/views/BoundedCamera.h"
#include "engine/views/View.h"
#include "platform/display/Sprite.h"

namespace ks::engine {

/// What the display-list view and the GPU view share: a container of layers that follow a bounded camera, with the HUD
/// above them. Graphics go on top of their layer when their renderer enters, so entering again in order restacks them.
class LayeredView : public View {
public:
    LayeredView(double x, double y, double width, double height);

    /// Moves the container.
    void setTo(double x, double y) { container->setPosition(x, y); }
    BoundedCamera& boundedCamera() const;

    Point screenToView(Point point) const override { return displayListLayer->globalToLocal(point); }
    Point viewToScreen(Point point) const override { return displayListLayer->localToGlobal(point); }

    void rendererRemoved(Renderer& renderer) override { renderer.exitView(*this); }
    void renderersSorted() override;
    void render() override;
    bool renderRenderer(Renderer& renderer) override;
    void renderBounds(const Renderer& renderer);

    /// The owner puts this on its own display list, and takes it off again.
    const std::shared_ptr<Sprite> container;
    /// In world coordinates.
    const std::shared_ptr<Sprite> displayListLayer;
    const std::shared_ptr<Sprite> hudLayer;
    /// Outlines each renderer's bounds, the viewport and the camera's bounds.
    bool showBounds = false;

protected:
    void tearDown() override;
    std::shared_ptr<Camera> createCamera(double width, double height) override;
    HUDRendererPtr createHUD() override;

    /// The layer whose drawing is cleared at the start of each render.
    virtual Sprite& overlay() const = 0;
    /// Places and scales a layer so that the camera's centre lies at the centre of the view, its placing and scale
    /// then multiplied by the factor.
    void followCamera(DisplayObject& layer, double factor = 1) const;

private:
    void restackHUD();
    void outline(const AABB& box, Rgb color);
};

} // namespace ks::engine
