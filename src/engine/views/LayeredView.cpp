/*
 * Builds a view from stacked sprites, aligns layers with the camera, and can outline bounds on the
 * sprite that `overlay()` returns. With `showBounds` on, `renderRenderer` outlines each renderer
 * that was drawn, and `render` adds the viewport and any camera bounds. Changes to the root HUD's
 * children lead to `restackHUD`.
 */
#include "engine/views/LayeredView.h"

#include "engine/Kernel.h"
#include "engine/display/DisplayObjectHUDRenderer.h"
#include "engine/managers/RenderManager.h"

namespace ks::engine {
namespace {

constexpr Rgb RENDERER_OUTLINE = 0xFFFFFF;
constexpr Rgb VIEWPORT_OUTLINE = 0xFFFF00;
constexpr Rgb CAMERA_BOUNDS_OUTLINE = 0x00FF00;

} // namespace

// Both layers are made by adding to `container`, so it must be declared before them. The HUD layer
// is added last and so lies on top.
LayeredView::LayeredView(double x, double y, double width, double height)
    : View(width, height), container(make<Sprite>()), displayListLayer(container->addChild(make<Sprite>())),
      hudLayer(container->addChild(make<Sprite>())) {
    setTo(x, y);
}

void LayeredView::tearDown() {
    container->removeChildren();
    View::tearDown();
}

std::shared_ptr<Camera> LayeredView::createCamera(double width, double height) {
    return make<BoundedCamera>(width, height);
}

BoundedCamera& LayeredView::boundedCamera() const {
    if (!camera)
        throw Error("A view has a camera only while it is in a view manager.");
    // `createCamera` can be overridden, and the cast throws `std::bad_cast` if it made another
    // kind of camera.
    return dynamic_cast<BoundedCamera&>(*camera);
}

HUDRendererPtr LayeredView::createHUD() {
    auto root = make<DisplayObjectHUDRenderer>(kernel, "root");
    root->addListener(HUDRendererEvent::CHILD_ADDED, {this, &LayeredView::restackHUD});
    root->addListener(HUDRendererEvent::CHILD_REMOVED, {this, &LayeredView::restackHUD});
    return root;
}

void LayeredView::restackHUD() {
    rootHUD->enterView(*this);
}

void LayeredView::followCamera(DisplayObject& layer, double factor) const {
    const double zoom = camera->zoom;
    // A world point p lands at p * zoom plus this position, which brings the camera's centre to
    // the middle of the view. With width 800, x 100, zoom 2 and factor 1 the position is 400 - 200
    // = 200, and 100 * 2 + 200 = 400.
    layer.setPosition((camera->width() * 0.5 - camera->x * zoom) * factor,
                      (camera->height() * 0.5 - camera->y * zoom) * factor);
    // The scale is set only when it changes.
    if (layer.scaleX() != zoom * factor)
        layer.setScale(zoom * factor);
}

void LayeredView::renderersSorted() {
    if (cullOutOfBounds)
        restack();
}

void LayeredView::render() {
    // This must come first, as clearing later would wipe the outlines that `renderRenderer` adds.
    overlay().graphics().clear();
    View::render();
    if (!showBounds)
        return;
    outline(camera->viewPort(), VIEWPORT_OUTLINE);
    if (const auto& bounds = boundedCamera().bounds())
        outline(*bounds, CAMERA_BOUNDS_OUTLINE);
}

bool LayeredView::renderRenderer(Renderer& renderer) {
    const bool drawn = View::renderRenderer(renderer);
    if (drawn && showBounds)
        renderBounds(renderer);
    return drawn;
}

void LayeredView::renderBounds(const Renderer& renderer) {
    outline(renderer.bounds, RENDERER_OUTLINE);
}

void LayeredView::outline(const AABB& box, Rgb color) {
    Graphics& graphics = overlay().graphics();
    graphics.lineStyle(1, color);
    // The box is in world coordinates, so the overlay has to follow the camera for the outline to
    // fit.
    graphics.drawRect(box.toRectangle());
}

} // namespace ks::engine
