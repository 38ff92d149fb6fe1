/*
 * Runs a view's life and its frames. `create` makes the camera and HUD that `update` and `render`
 * rely on, and until then `activate` does nothing. Each render walks the kernel's render list:
 * with culling on, a renderer that comes into sight enters the view and one that drops out leaves
 * it. Graphics put on a layer through `stackOnTop` go there at once, or are gathered while
 * `restack` runs.
 */
#include "engine/views/View.h"

#include "engine/Kernel.h"
#include "engine/managers/RenderManager.h"
#include "platform/core/ScopeExit.h"

namespace ks::engine {

View::View(double width, double height, Kernel* kernel) : kernel(kernel), _width(width), _height(height) {}

void View::setUp() {
    if (kernel)
        create(*kernel);
}

void View::create(Kernel& owningKernel) {
    if (_isCreated || isDestroyed())
        return;
    // Set before the HUD is made, since `createHUD` hands this kernel on.
    kernel = &owningKernel;
    camera = createCamera(_width, _height);
    rootHUD = createHUD();
    rootHUD->create(owningKernel);
    rootHUD->setAsRoot();
    _isCreated = true;
}

std::shared_ptr<Camera> View::createCamera(double width, double height) {
    return make<Camera>(width, height);
}

HUDRendererPtr View::createHUD() {
    return make<HUDRenderer>(kernel, "root");
}

void View::tearDown() {
    Dispatcher::tearDown();
    destroyAndReset(rootHUD);
    destroyAndReset(camera);
    kernel = nullptr;
    _isCreated = false;
}

void View::activate() {
    if (!_isCreated || _isActive)
        return;
    _isActive = true;
    rootHUD->activate();
}

void View::deactivate() {
    if (!_isCreated || !_isActive)
        return;
    _isActive = false;
    rootHUD->deactivate();
}

void View::update(Millis dt) {
    camera->update(dt);
    rootHUD->update(dt, 0);
}

void View::render() {
    _totalInView = 0;
    kernel->renderManager->forEach([this](Renderer& renderer) { _totalInView += renderRenderer(renderer); });
    renderHUD();
}

// A renderer exempt from culling passes wherever it lies, but a hidden one never does.
bool View::passesCulling(const Renderer& renderer) const {
    return renderer.visible && (!renderer.allowCulling || renderer.intersects(camera->viewPort()));
}

bool View::renderRenderer(Renderer& renderer) {
    const bool shown = cullOutOfBounds ? passesCulling(renderer) : renderer.visible;
    // Enter and exit run only on a change, so a renderer that stays in sight is not stacked again
    // each frame. With culling off, neither runs here.
    if (cullOutOfBounds && shown != renderer.isInView(*this)) {
        if (shown) {
            renderer.enterView(*this);
            // Its graphics went on top of all others; the sort has the view restack them.
            kernel->renderManager->invalidateSort();
        } else {
            renderer.exitView(*this);
        }
    }
    if (shown)
        renderer.render(*this);
    return shown;
}

void View::stackOnTop(DisplayObjectContainer& layer, const std::shared_ptr<DisplayObject>& object) {
    if (_restack)
        _restack->raise(layer, object);
    else
        layer.addChild(object);
}

void View::restack() {
    Restack raises;
    _restack = &raises;
    // Clears the pointer even when a renderer throws; otherwise later raises would go to a
    // `Restack` that no longer exists.
    const ScopeExit closed([this] { _restack = nullptr; });
    kernel->renderManager->forEach([this](Renderer& renderer) {
        if (passesCulling(renderer))
            renderer.enterView(*this);
    });
    raises.apply();
}

void View::renderHUD() {
    if (rootHUD->visible) {
        if (!rootHUD->isInView(*this))
            rootHUD->enterView(*this);
        rootHUD->render(*this);
    } else if (rootHUD->isInView(*this)) {
        rootHUD->exitView(*this);
    }
}

void View::setWidth(double width) {
    _width = width;
    // Before creation there is no camera; `create` later passes it the stored width.
    if (camera)
        camera->setWidth(width);
}

void View::setHeight(double height) {
    _height = height;
    if (camera)
        camera->setHeight(height);
}

} // namespace ks::engine
