#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace ks::inline platform {
class Tweener;
}

namespace ks::classic::game2 {

class CameraSprite;
class ParallaxBackground;

/// The one camera of a level: that of its world layer, which the other layers and the scenery follow.
/// The level owns it.
class LevelCamera : public Object {
public:
    struct View {
        Point centre;
        double zoom;
    };

    /// There may be no parallax.
    LevelCamera(Tweener& tweener, std::shared_ptr<CameraSprite> world, std::shared_ptr<ParallaxBackground> parallax);

    /// For as long as the layer lives.
    void addFollower(const std::shared_ptr<CameraSprite>& layer);

    void jumpTo(const View& view);
    /// An eased pan, which replaces any other.
    void moveCameraTo(const View& view, unsigned frames, unsigned delayFrames = 0);
    void stopMovingCamera();
    /// A pan that is still waiting counts.
    bool isCameraMoving() const;
    void updateCamera();

    bool isOnScreen(Point worldPoint) const;

private:
    Tweener& tweener;
    std::shared_ptr<CameraSprite> world;
    std::shared_ptr<ParallaxBackground> parallax;
    std::vector<std::weak_ptr<CameraSprite>> followers;
};

} // namespace ks::classic::game2
