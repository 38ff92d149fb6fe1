/*
 * Lays a row of sky images behind a 3D view's world, copies the picture into a bitmap and shakes
 * the camera. The sky images are children of the GPU root and are also listed here, so that a
 * rebuild or the teardown can take them out again.
 */
#include "games/views3d/GameView3D.h"

#include "common/Global.h"
#include "engine/Kernel.h"
#include "engine/assets/TextureAsset.h"
#include "engine/managers/AssetManager.h"
#include "games/views3d/Jolt.h"
#include "platform/sprites/SpriteLayer.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace ks::games {

using common::Global;

void GameView3D::createSkyLayer(std::string_view assetKey) {
    removeSkyLayer();
    if (assetKey.empty() || !gpu())
        return;
    const auto asset = kernel->assetManager->findAs<engine::TextureAsset>(assetKey);
    if (!asset || !asset->texture)
        return;

    // On a screen 800 wide, tiles 300 wide start at 0, 299 and 597.
    for (double left = 0; left < Global::WIDTH();) {
        const auto tile = _skyLayer.emplace_back(make<Image>(asset->texture));
        tile->setX(left);
        tile->setScale(Global::HEIGHT() / asset->texture.height());
        // Index 0 is the back of the root, so the sky lies behind whatever was added earlier.
        gpu()->root().addChildAt(tile, 0);
        // The overlap hides the seams. It grows with each tile, so it could outgrow a narrow one.
        left += std::max(1.0, tile->width() - static_cast<double>(_skyLayer.size()));
    }
}

void GameView3D::removeSkyLayer() {
    for (const auto& tile : std::exchange(_skyLayer, {}))
        tile->removeFromParent();
}

void GameView3D::drawToBitmpaData(BitmapData& bitmap) const {
    if (gpu())
        gpu()->drawToBitmapData(bitmap);
}

void GameView3D::shakeCamera(double minX, double minY, double maxX, double maxY) {
    if (!camera || Tweener::main().isTweening(camera))
        return;
    // The tween ends here. A shake begun midway would take a displaced position for the rest,
    // hence the check above.
    const Point rest{camera->x, camera->y};
    const Point knocked = rest + Jolt::between({minX, minY}, {maxX, maxY});
    camera->setTo(knocked.x, knocked.y);
    Tweener::main().animate(camera, Jolt::RETURN_TIME,
                            {TweenTrack::of("x", camera->x, rest.x), TweenTrack::of("y", camera->y, rest.y)},
                            {.ease = Ease::elasticOut});
}

void GameView3D::tearDown() {
    removeSkyLayer();
    GpuView::tearDown();
}

} // namespace ks::games
