#pragma once

#include "engine/dynamics/AABB.h"
#include "engine/views/BoundedCamera.h"
#include "platform/core/Callback.h"

#include <vector>

namespace ks::games {

class Block;

/// Frames a level: the castle, the castle with the weapon, or a shot in the air. A value that the level screen keeps
/// beside the view's camera, which it moves.
class LevelCamera {
public:
    struct Margins {
        double left = 100;
        double right = 100;
        double top = 200;
        double bottom = 0;
    };

    explicit LevelCamera(std::shared_ptr<engine::BoundedCamera> camera) : camera(std::move(camera)) {}

    /// Does nothing, and calls nothing, when the camera is there already. A new pan replaces one under way.
    void panCameraTo(Seconds time, Point target, double zoom, Callback<> onComplete = {}, bool eased = true);
    void panCameraToShowBounds(const engine::AABB& box, const Margins& margins, Callback<> onComplete = {});
    void panCameraToShowAll(const engine::AABB& castle, Point weapon, double weaponMargin, Callback<> onComplete = {});
    /// Without a pan.
    void showCastle(const engine::AABB& castle);
    /// Keeps the castle and the projectiles in view. False when all of them have passed it.
    bool follow(const engine::AABB& castle, const std::vector<std::shared_ptr<Block>>& projectiles);

    bool isPanning() const;
    void stopCameraPanning();

private:
    std::shared_ptr<engine::BoundedCamera> camera;
};

} // namespace ks::games
