/*
 * Keeps a single view, held by the world sprite, and copies it to the follower layers and the
 * parallax. A jump sets the view at once, while a pan hands the sprite's camera values to the
 * tweener, which calls back as it changes them. Both routes go through updateCamera, so a view set
 * straight on the world sprite reaches the others only at the next such call.
 */
#include "classic/game2/core/LevelCamera.h"

#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "platform/tween/Tweener.h"

namespace ks::classic::game2 {

LevelCamera::LevelCamera(Tweener& tweener, std::shared_ptr<CameraSprite> world,
                         std::shared_ptr<ParallaxBackground> parallax)
    : tweener(tweener), world(std::move(world)), parallax(std::move(parallax)) {}

void LevelCamera::addFollower(const std::shared_ptr<CameraSprite>& layer) {
    // Followers are held weakly, so the entries of layers that have died are swept out here; until
    // then updateCamera skips them.
    std::erase_if(followers, [](const auto& follower) { return follower.expired(); });
    followers.push_back(layer);
    updateCamera();
}

void LevelCamera::jumpTo(const View& view) {
    world->lookAt(view.centre, view.zoom);
    updateCamera();
}

void LevelCamera::moveCameraTo(const View& view, unsigned frames, unsigned delayFrames) {
    // The tracks hold a bare pointer to the world sprite, so they are good only while it lives.
    const auto track = [&layer = *world](const char* name, auto get, auto set, double to) {
        return TweenTrack{name, std::bind_front(get, &layer), std::bind_front(set, &layer), to};
    };
    tweener.animate(world, frames,
                    {track("cameraX", &CameraSprite::cameraX, &CameraSprite::setCameraX, view.centre.x),
                     track("cameraY", &CameraSprite::cameraY, &CameraSprite::setCameraY, view.centre.y),
                     track("cameraZoom", &CameraSprite::cameraZoom, &CameraSprite::setCameraZoom, view.zoom)},
                    {.delay = static_cast<double>(delayFrames),
                     .ease = Ease::quadInOut,
                     .useFrames = true,
                     .overwrite = Overwrite::All,
                     .onUpdate = {this, &LevelCamera::updateCamera}});
}

void LevelCamera::stopMovingCamera() {
    tweener.killTweensOf(world);
}

bool LevelCamera::isCameraMoving() const {
    return tweener.isTweening(world);
}

void LevelCamera::updateCamera() {
    // The world goes first, because the followers and the parallax read their view from it.
    world->updateCamera();
    for (const auto& follower : followers)
        if (const auto layer = follower.lock())
            layer->lookAt({world->cameraX(), world->cameraY()}, world->cameraZoom());
    if (parallax)
        parallax->follow(*world);
}

bool LevelCamera::isOnScreen(Point worldPoint) const {
    return KPS2Globals::screenArea.contains(world->matrix().transform(worldPoint));
}

} // namespace ks::classic::game2
