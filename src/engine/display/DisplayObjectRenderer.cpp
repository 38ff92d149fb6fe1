/*
 * Supplies the display-list side of its base class: the layer of a `DisplayObjectView`, clips made
 * from clip assets, and the pose that each takes. Another kind of view or asset yields null.
 */
#include "engine/display/DisplayObjectRenderer.h"

#include "engine/assets/ClipAsset.h"
#include "engine/views/DisplayObjectView.h"
#include "math/MathEx.h"
#include "platform/library/MovieClip.h"

namespace ks::engine {

void DisplayObjectRenderer::transformDisplayObject(DisplayObject& object) {
    object.setPosition(x, y);
    // A display object turns in degrees, so a rotation of pi/2 radians is set as 90.
    if (!lockRotation)
        object.setRotation(useRadians ? math::MathEx::radToDeg(rotation) : rotation);
}

DisplayObjectContainer* DisplayObjectRenderer::layerIn(View& view) const {
    const auto* displayView = dynamic_cast<DisplayObjectView*>(&view);
    return displayView ? displayView->displayListLayer.get() : nullptr;
}

DisplayObjectPtr DisplayObjectRenderer::createDisplayObject(Asset& asset) const {
    auto* clips = dynamic_cast<ClipAsset*>(&asset);
    return clips ? clips->create() : nullptr;
}

} // namespace ks::engine
