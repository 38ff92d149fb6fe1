#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
} // namespace ks::inline platform

namespace ks::classic::physics {
class RigidBody;
}

namespace ks::classic::game2 {

class LevelHost;

/// The pictures of a trebuchet, spread over the level's three layers. The `Trebuchet` owns it.
class TrebuchetArt {
public:
    TrebuchetArt(LevelHost& game, Point base, Point pivot, bool upgraded);

    void pose(const physics::RigidBody& arm, const physics::RigidBody& ballast);
    /// Where the arm was last shown, which a swing leaves a little off the pivot.
    Point armPosition() const;
    void drawRope(Point from, Point to);
    void clearRope();
    void remove();

private:
    struct Cog {
        std::shared_ptr<DisplayObject> picture;
        /// Its turn for each turn of the arm.
        double ratio;
    };

    std::vector<std::shared_ptr<DisplayObject>> parts;
    std::shared_ptr<DisplayObject> armPicture;
    /// The upgraded look has cogs instead.
    std::shared_ptr<DisplayObject> ballastPicture;
    std::vector<Cog> cogs;
    /// The rope is this layer's own drawing.
    std::shared_ptr<Sprite> world;
    std::shared_ptr<BitmapData> ropeTexture;
};

} // namespace ks::classic::game2
