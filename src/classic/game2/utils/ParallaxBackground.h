#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <vector>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::game2 {

class CameraSprite;
class GameContext;
class ParallaxScrollingBitmap;

/// Layers of scenery that each scroll at a share of the camera's speed, slot 0 farthest back. Medium quality hides
/// slot 0, and low quality slot 1 as well. The screen that shows it owns it.
class ParallaxBackground : public Sprite {
public:
    /// `cameraWidth` is the most of the world that is ever in view. The layers reach `bleed` further on either side,
    /// in world units, for a view that shakes.
    ParallaxBackground(const GameContext& context, double cameraWidth, double worldHeight, unsigned slotCount,
                       double bleed = 0);

    /// Puts the texture's top at `y`, in place of what the slot held. A slot out of range is ignored.
    void addLayerAt(std::shared_ptr<BitmapData> texture, unsigned slot, double y, double speed = 1, double cameraX = 0);
    void removeLayer(unsigned slot);

    /// The world x at the view's left edge, shown at the next `render`.
    double cameraX() const { return camera; }
    void setCameraX(double x);
    void render(bool force = false);
    /// Takes the place and the zoom of the world's camera, and renders.
    void follow(const CameraSprite& world);

    /// Fills the whole background behind the layers.
    void setFillColor(Rgb colour);

protected:
    void tearDown() override;

private:
    struct Slot {
        std::shared_ptr<ParallaxScrollingBitmap> layer;
        double speed = 0;
    };

    const GameContext& context;
    double cameraWidth, worldHeight;
    double bleed;
    std::vector<Slot> slots;
    double camera = 0;
    bool mustRender = false;
};

} // namespace ks::classic::game2
