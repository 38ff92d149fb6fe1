#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filter.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::inline platform {

class DisplayObjectContainer;
class InteractiveObject;
class Painter;
class Stage;

/// A node of the display tree, owned by its parent. Destroying it takes it out of the tree.
/// Setters pass over numbers that are not finite.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return instanceName; }
    void setName(std::string name) { instanceName = std::move(name); }

    DisplayObjectContainer* parent() const { return container; }
    /// None unless the object is in the stage's tree.
    Stage* stage() const;
    void removeFromParent();
    /// Moves the object above its siblings.
    void bringToFront();

    double x() const { return local.tx; }
    double y() const { return local.ty; }
    Point position() const { return {local.tx, local.ty}; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return scales.x; }
    double scaleY() const { return scales.y; }
    void setScaleX(double scale) { setScale(scale, scales.y); }
    void setScaleY(double scale) { setScale(scales.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// In degrees; reads back within -180 to 180.
    double rotation() const { return degrees; }
    void setRotation(double rotation);

    /// From the object's coordinates to its parent's.
    const Matrix& matrix() const { return local; }
    void setMatrix(const Matrix& matrix);
    /// `matrix()` with the shift that a scroll rectangle adds.
    Matrix contentMatrix() const;
    /// From the object's coordinates to those of the top of its tree.
    Matrix concatenatedMatrix() const;

    Point localToGlobal(Point point) const { return concatenatedMatrix().transform(point); }
    Point globalToLocal(Point point) const { return concatenatedMatrix().inverted().transform(point); }
    /// The pointer, in the object's coordinates.
    Point mouse() const;
    double mouseX() const { return mouse().x; }
    double mouseY() const { return mouse().y; }

    /// The size of the bounds in the parent's coordinates. Setting it sets the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The box around the content and all descendants, visible or not, in the coordinates of `space` (none: of
    /// the top of the tree). Without content it is an empty box at the origin.
    Rectangle getBounds(const DisplayObject* space) const;
    /// The same box under any transform of the object's coordinates; none without content.
    std::optional<Rectangle> boundsUnder(const Matrix& transform) const;

    /// Tests a point of the stage against the bounding box, or with `exactShape` against what is drawn.
    bool hitTestPoint(Point stagePoint, bool exactShape = false) const;
    bool hitTestPoint(double x, double y, bool exactShape = false) const { return hitTestPoint({x, y}, exactShape); }
    bool hitTestObject(const DisplayObject& other) const;
    /// Whether the content or a visible descendant lies under a point of the object's own coordinates.
    bool covers(Point point) const;

    bool visible() const { return shown; }
    void setVisible(bool visible) { shown = visible; }

    /// The colour transform's alpha multiplier.
    double alpha() const { return colors.alphaMultiplier; }
    void setAlpha(double alpha);

    const ColorTransform& colorTransform() const { return colors; }
    void setColorTransform(const ColorTransform& transform) { colors = transform; }

    BlendMode blendMode() const { return blend; }
    void setBlendMode(BlendMode mode) { blend = mode; }

    const Filters& filters() const { return effects; }
    void setFilters(Filters filters);

    /// Shows only this part of the object, with the part's corner at the object's position.
    const std::optional<Rectangle>& scrollRect() const { return window; }
    void setScrollRect(std::optional<Rectangle> rectangle) { window = rectangle; }

    /// Shows the object only where the mask has content. A mask is not drawn itself. One without a parent lies
    /// in the coordinates of this object's parent.
    const std::shared_ptr<DisplayObject>& mask() const { return stencil; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskUsers > 0; }
    /// From the mask's coordinates to this object's.
    Matrix maskMatrix() const;

    /// A hint that the subtree seldom changes.
    bool cacheAsBitmap() const { return cached; }
    void setCacheAsBitmap(bool cache) { cached = cache; }

    /// Hands over the object's own content, which lies beneath its children.
    virtual void paint(Painter& /*painter*/) const {}
    /// The box around the object's own content, in its own coordinates.
    virtual std::optional<Rectangle> contentBounds() const { return std::nullopt; }

    /// Cheaper than a dynamic cast, for those who walk the tree.
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual InteractiveObject* asInteractive() { return nullptr; }

protected:
    void tearDown() override;
    EventDispatcher* eventParent() const override;
    void listenersChanged(std::string_view type) override;

    /// Whether the object's own content lies under a point. By default, all of `contentBounds()` does.
    virtual bool contentCovers(Point point) const;

    /// Whether neither the scroll rectangle nor the mask hides a point.
    bool reveals(Point point) const;
    /// A point of the parent's coordinates in the object's own; none while the object is hidden or flat.
    std::optional<Point> reachedFromParent(Point point) const;

private:
    friend class DisplayObjectContainer;

    void composeMatrix();
    void onFrame();
    void announce(std::string_view type);

    std::string instanceName;
    DisplayObjectContainer* container = nullptr; ///< cleared by the parent before it goes

    Matrix local;
    Point scales{1, 1};
    double degrees = 0;
    double skew = 0; ///< radians by which the y axis is turned further than the x axis

    ColorTransform colors;
    Filters effects;
    std::optional<Rectangle> window;
    std::shared_ptr<DisplayObject> stencil;
    int maskUsers = 0;
    BlendMode blend = BlendMode::Normal;
    bool shown = true;
    bool cached = false;
};

} // namespace ks::inline platform
