#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace ks::inline platform {

/// The everyday container: children above a vector drawing of its own.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics();

    /// The hand shows over a sprite while both of these are on.
    bool buttonMode() const { return isButton; }
    void setButtonMode(bool on) { isButton = on; }
    bool useHandCursor() const { return usesHand; }
    void setUseHandCursor(bool on) { usesHand = on; }

    /// A descendant, usually hidden, whose shape takes the pointer in place of the sprite's own.
    std::shared_ptr<DisplayObject> hitArea() const { return hitShape.lock(); }
    void setHitArea(const std::shared_ptr<DisplayObject>& area) { hitShape = area; }

    /// Makes the sprite follow the pointer, its position kept within `limits`. One sprite is dragged at a time.
    void startDrag(bool lockCentre = false, std::optional<Rectangle> limits = std::nullopt);
    void stopDrag();

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override;
    InteractiveObject* pick(Point point) override;
    std::optional<SystemCursor> cursor() const override;

protected:
    bool contentCovers(Point point) const override;

private:
    std::unique_ptr<Graphics> drawing; ///< made at first use; most sprites only hold children
    std::weak_ptr<DisplayObject> hitShape;
    bool isButton = false;
    bool usesHand = true;
};

} // namespace ks::inline platform
