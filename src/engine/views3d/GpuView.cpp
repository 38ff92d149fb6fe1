/*
 * Starts a sprite layer on the first activation and, in each update, moves both world layers after
 * the camera once the base has updated it.
 */
#include "engine/views3d/GpuView.h"

namespace ks::engine {

Sprite* GpuView::worldLayerOf(View& view) {
    const auto* gpuView = dynamic_cast<GpuView*>(&view);
    return gpuView ? gpuView->gpuLayer.get() : nullptr;
}

void GpuView::activate() {
    LayeredView::activate();
    // The base leaves a view that is not yet created inactive, and a later activation keeps the
    // sprite layer it has.
    if (_gpu || !isActive())
        return;
    _gpu = make<SpriteLayer>(placeOnStage());
    // The listeners go on before `start`, so that nothing it reports is missed.
    _gpu->onReady.add({this, &GpuView::handleContextCreated});
    _gpu->onContextLost.add({this, [this] { onContextLost(); }});
    _gpu->onError.add({this, [this](const std::string& message) { onError(message); }});
    _gpu->start();
}

void GpuView::handleContextCreated() {
    if (gpuLayer)
        gpuLayer->removeFromParent();
    // Set before `onReady`, so that `worldLayerOf` already answers when the owner is called.
    gpuLayer = _gpu->root().addChild(make<Sprite>());
    onReady(true);
}

void GpuView::tearDown() {
    destroyAndReset(gpuLayer);
    destroyAndReset(_gpu);
    LayeredView::tearDown();
}

void GpuView::scaleContent() {
    if (_gpu)
        _gpu->setViewport(placeOnStage());
}

void GpuView::update(Millis dt) {
    LayeredView::update(dt);
    scaleContent();
    if (gpuLayer)
        followCamera(*gpuLayer);
    followCamera(*displayListLayer, contentScale);
}

} // namespace ks::engine
