/*
 * Holds what renderers share: a lifecycle, a weak list of the views they are in, a position with
 * bounds, and a layer. `create` ties a renderer to its kernel and `tearDown` undoes that; in
 * between, `update` refreshes the bounds. `render` throws unless a subclass replaces it.
 */
#include "engine/display/Renderer.h"

#include "engine/Kernel.h"
#include "engine/managers/RenderManager.h"
#include "engine/views/View.h"

#include <algorithm>

namespace ks::engine {

Renderer::Renderer(Kernel* kernel, std::string_view name) : kernel(kernel), _name(name) {}

Renderer::~Renderer() = default;

void Renderer::setUp() {
    if (kernel)
        create(*kernel);
}

void Renderer::create(Kernel& owningKernel) {
    // A second call does nothing, and neither does one on a destroyed renderer.
    if (_isCreated || isDestroyed())
        return;
    kernel = &owningKernel;
    _isCreated = true;
}

void Renderer::tearDown() {
    _isCreated = false;
    Dispatcher::tearDown();
    kernel = nullptr;
    _views.clear();
}

void Renderer::enterView(View& view) {
    // Entering again keeps the earlier place in the list, so `mainView` stays the view entered
    // first.
    if (!isInView(view))
        _views.emplace_back(&view);
}

void Renderer::exitView(View& view) {
    // Also drops references to views that are gone.
    std::erase_if(_views, [&](const View* entered) { return entered == &view || !entered; });
}

bool Renderer::isInView(const View& view) const {
    return std::ranges::find(_views, &view, &WeakRef<View>::get) != _views.end();
}

View* Renderer::mainView() const {
    // Null as well if the first view is gone but not yet swept out by `exitView`.
    return _views.empty() ? nullptr : _views.front().get();
}

std::vector<View*> Renderer::views() const {
    std::vector<View*> entered;
    for (View* view : _views)
        if (view)
            entered.push_back(view);
    return entered;
}

void Renderer::update(Millis, Millis) {
    updateGraphics();
}

void Renderer::updateGraphics() {
    bounds.x = x;
    bounds.y = y;
}

void Renderer::render(View&) {
    throw Error("You must override the render() method in your extended classes.");
}

bool Renderer::hitTest(double pointX, double pointY, bool) const {
    return bounds.contains(pointX, pointY);
}

void Renderer::setLayer(int newLayer) {
    layer = newLayer;
    // A new layer can change the drawing order. Without a kernel the layer is just stored.
    if (kernel && kernel->renderManager)
        kernel->renderManager->invalidateSort();
}

void Renderer::setVisible(bool shown) {
    visible = shown;
    updateGraphics();
}

void Renderer::serialize(Bundle& bundle) const {
    // Only departures from layer 0, visible and cullable are written.
    if (layer != 0)
        bundle.putInt("layer", layer);
    if (!visible)
        bundle.putBool("visible", visible);
    if (!allowCulling)
        bundle.putBool("allowCulling", allowCulling);
}

void Renderer::deserialize(const Bundle& bundle) {
    bundle.read("layer", layer);
    bundle.read("visible", visible);
    bundle.read("allowCulling", allowCulling);
}

} // namespace ks::engine
