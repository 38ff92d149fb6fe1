/*
 * Draws scenery in depth order, each slot scrolling by its own share of one camera position.
 * Setting the camera or adding a layer only marks the picture as stale; `render` then passes the
 * position on to the strips. `follow` does the whole round for a world camera.
 */
#include "classic/game2/utils/ParallaxBackground.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/ParallaxScrollingBitmap.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ks::classic::game2 {
namespace {

std::size_t hiddenSlots(GameQuality quality) {
    return quality == GameQuality::Low ? 2 : quality == GameQuality::Medium ? 1 : 0;
}

} // namespace

ParallaxBackground::ParallaxBackground(const GameContext& context, double cameraWidth, double worldHeight,
                                       unsigned slotCount, double bleed)
    : context(context), cameraWidth(cameraWidth), worldHeight(worldHeight), bleed(bleed), slots(slotCount) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ParallaxBackground::tearDown() {
    for (unsigned slot = 0; slot < slots.size(); ++slot)
        removeLayer(slot);
    Sprite::tearDown();
}

void ParallaxBackground::addLayerAt(std::shared_ptr<BitmapData> texture, unsigned slot, double y, double speed,
                                    double cameraX) {
    if (slot >= slots.size() || !texture)
        return;
    removeLayer(slot);
    // Cuts off what would hang below the world: in a world 800 high, a texture 300 high placed at
    // y 600 shows 200 rows.
    const int height = std::min(texture->height(), toInt32(worldHeight - y));
    const auto layer =
        make<ParallaxScrollingBitmap>(std::move(texture), toInt32(std::ceil(cameraWidth + 2 * bleed)), height);
    // The texture repeats, so what lies left of the view is the column before the one at its edge.
    layer->setCameraX(std::trunc(cameraX) - bleed);
    layer->setPosition(-bleed, y);

    // Empty slots have no child, so the slot number is not the child index. With slots 0 and 2
    // filled, a layer for slot 1 finds one layer behind it and goes in at index 1, between them.
    const auto behind =
        std::count_if(slots.begin(), slots.begin() + slot, [](const Slot& s) { return s.layer != nullptr; });
    addChildAt(layer, static_cast<int>(behind));
    slots[slot] = {layer, speed};
    mustRender = true;
}

void ParallaxBackground::removeLayer(unsigned slot) {
    if (slot < slots.size())
        destroyAndReset(slots[slot].layer);
}

void ParallaxBackground::setCameraX(double x) {
    camera = x;
    mustRender = true;
}

void ParallaxBackground::render(bool force) {
    // The exchange comes first so that a forced render clears the mark too.
    if (!std::exchange(mustRender, false) && !force)
        return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& [layer, speed] = slots[i];
        if (!layer)
            continue;
        if (i < hiddenSlots(context.quality)) {
            // A layer with speed 0 is left as it is, hidden or shown, until a forced render.
            layer->setVisible(false);
        } else if (speed > 0 || force) {
            // Camera 305 at speed 0.5 gives 152; a bleed of 10 starts the strip at 142.
            layer->setCameraX(std::trunc(camera * speed) - bleed);
            layer->render();
            layer->setVisible(true);
        }
    }
}

// Needs the world's camera to be up to date, since `view` reads the centre as it stands. x is not
// set, because sideways movement happens inside the strips.
void ParallaxBackground::follow(const CameraSprite& world) {
    setCameraX(world.view().left());
    setScale(world.cameraZoom());
    setY(world.y());
    render();
}

void ParallaxBackground::setFillColor(Rgb colour) {
    graphics().clear();
    graphics().beginFill(colour);
    graphics().drawRect(0, 0, cameraWidth, worldHeight);
    graphics().endFill();
}

} // namespace ks::classic::game2
