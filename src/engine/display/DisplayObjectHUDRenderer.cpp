/*
 * Keeps a node's container on the HUD layer of a layered view, and copies the node's position and
 * rotation to it at each refresh.
 */
#include "engine/display/DisplayObjectHUDRenderer.h"

#include "engine/views/LayeredView.h"

namespace ks::engine {

void DisplayObjectHUDRenderer::setUp() {
    container->addEventListener(Event::ADDED, {this, &DisplayObjectHUDRenderer::invalidate});
    HUDRenderer::setUp();
}

void DisplayObjectHUDRenderer::tearDown() {
    container->removeFromParent();
    HUDRenderer::tearDown();
}

void DisplayObjectHUDRenderer::enterView(View& view) {
    // Added before the base passes the view on to the children, so that their containers land
    // above this one.
    if (const auto* layered = dynamic_cast<LayeredView*>(&view))
        layered->hudLayer->addChild(container);
    HUDRenderer::enterView(view);
}

void DisplayObjectHUDRenderer::exitView(View& view) {
    // The container has one parent at a time, so leaving a view must not take it out of another
    // view's layer.
    if (const auto* layered = dynamic_cast<LayeredView*>(&view);
        layered && container->parent() == layered->hudLayer.get())
        container->removeFromParent();
    HUDRenderer::exitView(view);
}

bool DisplayObjectHUDRenderer::hitTest(double pointX, double pointY, bool precise) const {
    return container->hitTestPoint(pointX, pointY, precise);
}

void DisplayObjectHUDRenderer::updateGraphics() {
    HUDRenderer::updateGraphics();
    container->setPosition(x, y);
    container->setRotation(rotation);
}

} // namespace ks::engine
