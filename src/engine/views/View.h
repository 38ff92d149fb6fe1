#pragma once

#include "engine/display/HUDRenderer.h"
#include "engine/views/Camera.h"
#include "engine/views/Restack.h"

namespace ks::engine {

/// One viewport onto a kernel's world, owned by the view manager. It owns a camera and the root of a HUD tree. Each
/// frame it culls the render list, has renderers enter and leave it, and renders those inside and then the HUD.
class View : public Dispatcher {
public:
    /// With a kernel, the view is created as soon as it is made.
    View(double width, double height, Kernel* kernel = nullptr);

    virtual void create(Kernel& owningKernel);
    virtual void activate();
    virtual void deactivate();
    bool isCreated() const { return _isCreated; }
    bool isActive() const { return _isActive; }

    // Notices from the view manager.
    virtual void rendererAdded(Renderer&) {}
    virtual void rendererRemoved(Renderer&) {}
    virtual void renderersSorted() {}

    /// From the stage to the world.
    virtual Point screenToView(Point point) const { return point; }
    virtual Point viewToScreen(Point point) const { return point; }

    virtual void update(Millis dt);
    virtual void render();
    /// True when the renderer was drawn.
    virtual bool renderRenderer(Renderer& renderer);
    /// How many renderers the last render drew, not counting the HUD.
    int totalInView() const { return _totalInView; }

    /// Puts an object on top of one of this view's layers, as `layer.addChild` does. Renderers stack their graphics
    /// through this when they enter, so that a restack of the whole view can gather the raises and apply them at once.
    void stackOnTop(DisplayObjectContainer& layer, const std::shared_ptr<DisplayObject>& object);

    double width() const { return _width; }
    double height() const { return _height; }
    // These resize the camera at once.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    WeakRef<Kernel> kernel;
    std::shared_ptr<Camera> camera;
    HUDRendererPtr rootHUD;
    bool cullOutOfBounds = true;

protected:
    void setUp() override;
    void tearDown() override;

    virtual std::shared_ptr<Camera> createCamera(double width, double height);
    virtual HUDRendererPtr createHUD();
    virtual void renderHUD();

    bool passesCulling(const Renderer& renderer) const;
    /// Has every renderer that passes culling enter again, in the render list's order.
    void restack();

private:
    /// Open while the view restacks.
    Restack* _restack = nullptr;
    double _width;
    double _height;
    int _totalInView = 0;
    bool _isCreated = false;
    bool _isActive = false;
};

using ViewPtr = std::shared_ptr<View>;

} // namespace ks::engine
