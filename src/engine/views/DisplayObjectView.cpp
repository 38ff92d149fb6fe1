/*
 * Adds a draw layer to the layered view and keeps both world layers aligned with the camera.
 */
#include "engine/views/DisplayObjectView.h"

namespace ks::engine {

DisplayObjectView::DisplayObjectView(double x, double y, double width, double height)
    : LayeredView(x, y, width, height), drawLayer(make<Sprite>()) {
    // Taking the HUD layer's index pushes the HUD up by one.
    container->addChildAt(drawLayer, container->getChildIndex(hudLayer));
}

void DisplayObjectView::update(Millis dt) {
    LayeredView::update(dt);
    followCamera(*displayListLayer);
    followCamera(*drawLayer);
}

} // namespace ks::engine
