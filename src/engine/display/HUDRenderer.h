#pragma once

#include "engine/display/Pose.h"
#include "engine/display/Renderer.h"
#include "engine/events/EngineEvents.h"

namespace ks::engine {

class HUDRenderer;
using HUDRendererPtr = std::shared_ptr<HUDRenderer>;

/// A node of a view's HUD tree, which the camera neither scrolls nor zooms. It owns its children, passes its lifecycle
/// down to them, and refreshes its graphics only when it has been invalidated.
class HUDRenderer : public Renderer {
public:
    /// With a kernel the node is created as soon as it is made, and only then joins its parent.
    explicit HUDRenderer(Kernel* kernel = nullptr, std::string_view name = {}, HUDRenderer* parent = nullptr);

    void create(Kernel& owningKernel) override;
    void activate() override;
    void deactivate() override;
    /// A node enters before its children, and earlier siblings before later ones.
    void enterView(View& view) override;
    void exitView(View& view) override;
    void update(Millis dt, Millis step) override;
    void render(View& view) override;

    void invalidate() { _invalidated = true; }
    virtual void setTo(double newX, double newY);
    virtual void setSize(double newWidth, double newHeight);

    void setAsRoot();
    bool isRoot() const { return _isRoot; }
    /// The nearest node from this one up that is marked as a root, or null.
    HUDRenderer* getRoot();
    /// The top node above this one, or this one.
    HUDRenderer* getBase();
    /// Changes the link alone, not the lists of children.
    void setParent(HUDRenderer* node = nullptr);

    /// A node that has a parent already is moved.
    HUDRendererPtr addChild(HUDRendererPtr child) { return addChildAt(std::move(child), numChildren()); }
    virtual HUDRendererPtr addChildAt(HUDRendererPtr child, int index);
    HUDRendererPtr removeChild(HUDRendererPtr child, bool destroy = false);
    virtual HUDRendererPtr removeChildAt(int index, bool destroy = false);
    void removeChildren(bool destroy = false);

    const std::vector<HUDRendererPtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    bool contains(const HUDRenderer* child) const { return getChildIndex(child) >= 0; }
    int getChildIndex(const HUDRenderer* child) const;

    virtual std::string toString() const { return name().empty() ? "null" : name(); }

    WeakRef<HUDRenderer> parent;
    double width = 0;
    double height = 0;
    /// Whether `bounds` is placed relative to the parents.
    bool useParentCoordinateSpace = false;

protected:
    void setUp() override;
    /// The children do not leave their views: to have the graphics gone, remove the node from its parent.
    void tearDown() override;

    /// Where a subclass builds its content.
    virtual void createChildren() {}
    void updateGraphics() override;
    Pose calcTransform() const { return composedPose(*this, useParentCoordinateSpace); }

private:
    void bubbleChildChange(const EventData& event);
    static void refuseCycle(const HUDRenderer* child, const HUDRenderer* newParent);

    std::vector<HUDRendererPtr> _children;
    WeakRef<HUDRenderer> _parentToJoin;
    bool _invalidated = false;
    bool _isRoot = false;
};

} // namespace ks::engine
