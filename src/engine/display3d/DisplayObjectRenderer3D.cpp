/*
 * Puts display objects on a view's world layer, gives them the renderer's position and rotation,
 * and plays those that are clips, while the base class keeps the list.
 */
#include "engine/display3d/DisplayObjectRenderer3D.h"

#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/views3d/GpuView.h"
#include "math/MathEx.h"
#include "platform/sprites/ImageClip.h"

namespace ks::engine {

void DisplayObjectRenderer3D::tearDown() {
    for (const auto& object : _displayObjects)
        object->destroy();
    ObjectListRenderer::tearDown();
}

void DisplayObjectRenderer3D::update(Millis dt, Millis step) {
    ObjectListRenderer::update(dt, step);
    // A clip of a single frame has nothing to play. Time is passed in seconds, so a `dt` of 250
    // becomes 0.25.
    for (const auto& object : _displayObjects)
        if (auto* clip = dynamic_cast<ImageClip*>(object.get()); clip && clip->numFrames() > 1)
            clip->advanceTime(dt * 0.001);
}

void DisplayObjectRenderer3D::transformDisplayObject(DisplayObject& object) {
    object.setPosition(x, y);
    // `toDegrees` takes radians, so a `rotation` in degrees is converted there and back. With
    // `lockRotation` the object keeps its own angle.
    if (!lockRotation)
        object.setRotation(toDegrees(useRadians ? rotation : math::MathEx::degToRad(rotation)));
}

DisplayObjectContainer* DisplayObjectRenderer3D::layerIn(View& view) const {
    return GpuView::worldLayerOf(view);
}

DisplayObjectPtr DisplayObjectRenderer3D::createDisplayObject(Asset& asset) const {
    auto* objects = dynamic_cast<DisplayObject3DAsset*>(&asset);
    return objects ? objects->create() : nullptr;
}

} // namespace ks::engine
