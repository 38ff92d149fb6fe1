#pragma once

#include "engine/views/LayeredView.h"
#include "platform/sprites/SpriteLayer.h"

namespace ks::engine {

/// Shows a world on a sprite layer beneath the display list, as a level does. Its container holds only
/// `displayListLayer`, for drawing in world coordinates that lasts one frame, and `hudLayer`.
///
/// The sprite layer starts when the view manager activates the view. Textures can be loaded once `onReady` has been
/// called, so the owner restores its entities then.
class GpuView : public LayeredView {
public:
    using LayeredView::LayeredView;

    /// Null for a view of another kind, and before the view is ready.
    static Sprite* worldLayerOf(View& view);

    void activate() override;
    void update(Millis dt) override;

    /// Fits the sprite layer to the view's place and size on the stage, with which it is then scaled to the window.
    void scaleContent();

    /// Null before activation.
    const std::shared_ptr<SpriteLayer>& gpu() const { return _gpu; }

    /// What the renderers' objects lie in, moved and scaled by the camera. Made anew each time the view becomes ready.
    std::shared_ptr<Sprite> gpuLayer;

    /// How much larger `displayListLayer` draws the world than `gpuLayer` does. It stays 1, since both lie on the
    /// stage, which alone is scaled to the window; whatever turns a pointer's travel into world units divides by it.
    double contentScale = 1;

    Callback<bool> onReady;
    Callback<> onContextLost;
    Callback<const std::string&> onError;

protected:
    void tearDown() override;
    Sprite& overlay() const override { return *displayListLayer; }

private:
    Rectangle placeOnStage() const { return {container->x(), container->y(), width(), height()}; }
    void handleContextCreated();

    std::shared_ptr<SpriteLayer> _gpu;
};

} // namespace ks::engine
