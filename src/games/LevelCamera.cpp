/*
 * Frames the level by working out a rectangle and moving the one shared camera to its centre, at
 * the zoom that fits it. The pans all end in `panCameraTo`, which clamps the target, drops a pan
 * that would go nowhere and hands the rest to the main tweener; `showCastle` sets the camera
 * directly. The tweens are keyed by the camera itself, so `isPanning` and `stopCameraPanning` need
 * no state of their own and also concern tweens that other code has put on that camera.
 */
#include "games/LevelCamera.h"

#include "common/Global.h"
#include "engine/display/EntityRenderer.h"
#include "games/dynamics/blocks/Block.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace ks::games {

using common::Global;
using engine::AABB;

namespace {

/// A pan over this distance takes a second, and one twice as long takes four.
constexpr double ONE_SECOND_PAN = 650;
constexpr double POSITION_TOLERANCE = 0.1;
constexpr double ZOOM_TOLERANCE = 0.01;
constexpr double CASTLE_SIDE_MARGIN = 100;
// The other sides keep the defaults of `Margins`: 100 at the left and right, 0 at the bottom.
constexpr LevelCamera::Margins FOLLOW_MARGINS{.top = 100};
constexpr Seconds FOLLOW_TIME = 1;
constexpr Seconds CATCH_UP_TIME = 0.5;

// The top margin is taken off `y`, as `y` grows downwards. With the default margins a box 300 wide
// and 200 high at (0, 0) becomes one 500 wide and 400 high at (-100, -200).
Rectangle grown(const AABB& box, const LevelCamera::Margins& margins) {
    return {box.x - margins.left, box.y - margins.top, box.width + margins.left + margins.right,
            box.height + margins.top + margins.bottom};
}

// `std::clamp` takes the lower bound first, so `MAX_CAMERA_ZOOM` has to be the smaller number of
// the two.
double clampZoom(double zoom) {
    return std::clamp(zoom, Global::MAX_CAMERA_ZOOM, Global::MIN_CAMERA_ZOOM);
}

} // namespace

void LevelCamera::panCameraTo(Seconds time, Point target, double zoom, Callback<> onComplete, bool eased) {
    zoom = clampZoom(zoom);
    target.x = std::clamp(target.x, Global::WORLD_BOUNDS.left(), Global::WORLD_BOUNDS.right());
    // Compared after clamping, so a target beyond the world's edge counts as reached once the
    // camera is at that edge. This return leaves a pan under way running.
    if (std::abs(camera->x - target.x) <= POSITION_TOLERANCE && std::abs(camera->y - target.y) <= POSITION_TOLERANCE &&
        std::abs(camera->zoom - zoom) <= ZOOM_TOLERANCE)
        return;
    Tweener::main().animate(camera, time,
                            {TweenTrack::of("x", camera->x, target.x), TweenTrack::of("y", camera->y, target.y),
                             TweenTrack::of("zoom", camera->zoom, zoom)},
                            {.ease = eased ? Ease::quadOut : Ease::linear,
                             .overwrite = Overwrite::All,
                             .onComplete = std::move(onComplete)});
}

void LevelCamera::panCameraToShowBounds(const AABB& box, const Margins& margins, Callback<> onComplete) {
    const Rectangle frame = grown(box, margins);
    // The time grows with the square of the distance between centres: 325 takes a quarter of a
    // second. A change of zoom alone gets a time of 0.
    const Point way = frame.centre() - Point{camera->x, camera->y};
    panCameraTo(way.dot(way) / (ONE_SECOND_PAN * ONE_SECOND_PAN), frame.centre(), camera->getZoomToFitRect(frame),
                std::move(onComplete));
}

void LevelCamera::panCameraToShowAll(const AABB& castle, Point weapon, double weaponMargin, Callback<> onComplete) {
    // Only the right side gets a margin here. The left edge comes from the weapon's point, moved
    // left by `weaponMargin` and made a box of 1 by 1 for the union.
    const AABB widened = grown(castle, {0, CASTLE_SIDE_MARGIN, 0, 0});
    panCameraToShowBounds(widened.unionWith({weapon.x - weaponMargin, weapon.y, 1, 1}), {0, 0, 0, 0},
                          std::move(onComplete));
}

// The margins affect only the zoom; the centre is that of the bare castle. The zoom is clamped
// here because this path does not go through `panCameraTo`.
void LevelCamera::showCastle(const AABB& castle) {
    const Point centre = castle.toRectangle().centre();
    camera->setTo(centre.x, centre.y, clampZoom(camera->getZoomToFitRect(grown(castle, {}))));
}

bool LevelCamera::follow(const AABB& castle, const std::vector<std::shared_ptr<Block>>& projectiles) {
    AABB scene = castle;
    bool approaching = false;
    Seconds time = FOLLOW_TIME;
    for (const auto& projectile : projectiles) {
        // A projectile counts until its left edge is past the castle's right edge. Later ones no
        // longer stretch the frame, and with none left the camera pans back to the castle alone.
        if (const AABB bounds = projectile->getBounds(); bounds.x <= castle.right()) {
            scene = scene.unionWith(bounds);
            approaching = true;
        }
        time = projectile->renderer() && projectile->renderer()->isInView() ? FOLLOW_TIME : CATCH_UP_TIME;
    }
    const Rectangle frame = grown(scene, FOLLOW_MARGINS);
    panCameraTo(time, frame.centre(), camera->getZoomToFitRect(frame));
    return approaching;
}

bool LevelCamera::isPanning() const {
    return Tweener::main().isTweening(camera);
}

void LevelCamera::stopCameraPanning() {
    Tweener::main().killTweensOf(camera);
}

} // namespace ks::games
