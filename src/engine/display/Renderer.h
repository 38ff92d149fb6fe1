#pragma once

#include "engine/dynamics/AABB.h"
#include "engine/dynamics/Dispatcher.h"
#include "engine/dynamics/WeakRef.h"
#include "platform/core/Time.h"

namespace ks::engine {

class Kernel;
class View;

/// The base of everything that a kernel draws. It draws nothing itself: a subclass attaches its graphics to a view on
/// entering it, places them in `updateGraphics` and detaches them on leaving.
/// Owned by its entity, its HUD parent or the render manager.
class Renderer : public Dispatcher, public ISerializable {
public:
    /// With a kernel, the renderer is created as soon as it is made.
    explicit Renderer(Kernel* kernel = nullptr, std::string_view name = {});
    ~Renderer() override;

    // Each of these does nothing when repeated, and activation needs creation.
    virtual void create(Kernel& owningKernel);
    virtual void activate() { _isActive = _isCreated; }
    virtual void deactivate() { _isActive = false; }
    bool isCreated() const { return _isCreated; }
    bool isActive() const { return _isActive; }

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    /// Called again after each sort, so that the graphics can go back on top in draw order.
    virtual void enterView(View& view);
    virtual void exitView(View& view);
    bool isInView(const View& view) const;
    bool isInView() const { return !_views.empty(); }
    /// The earliest entered of the views that it is in, or null.
    View* mainView() const;

    /// Before each fixed step of the renderer's entity.
    virtual void beginUpdate(Millis /*step*/) {}
    /// Once a frame. Both times are 0 while the kernel is paused.
    virtual void update(Millis dt, Millis step);
    /// Every concrete renderer overrides this, many with an empty body.
    virtual void render(View& view);

    virtual bool hitTest(double pointX, double pointY, bool precise = false) const;
    virtual bool intersects(const AABB& box) const { return bounds.intersects(box); }

    /// Also asks for a sort.
    virtual void setLayer(int newLayer);
    virtual void setVisible(bool shown);

    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    WeakRef<Kernel> kernel;
    /// Lower layers are drawn first.
    int layer = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    bool visible = true;
    /// What is drawn, for culling and hit tests.
    AABB bounds;
    bool allowCulling = true;

protected:
    void setUp() override;
    void tearDown() override;

    virtual void updateGraphics();
    /// A copy, in the order of entry.
    std::vector<View*> views() const;

private:
    std::string _name;
    std::vector<WeakRef<View>> _views;
    bool _isCreated = false;
    bool _isActive = false;
};

using RendererPtr = std::shared_ptr<Renderer>;

} // namespace ks::engine
