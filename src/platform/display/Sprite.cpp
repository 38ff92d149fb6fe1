/*
 * Paints and measures a sprite through a drawing that may not exist yet, leaves dragging to the
 * shared `StageInput`, and picks the pointer's target with an optional hit area in place of the
 * usual shape.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"
#include "platform/display/StageInput.h"

namespace ks::inline platform {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Graphics& Sprite::graphics() {
    if (!drawing)
        drawing = std::make_unique<Graphics>();
    return *drawing;
}

void Sprite::startDrag(bool lockCentre, std::optional<Rectangle> limits) {
    StageInput::current().startDrag(*this, lockCentre, limits);
}

void Sprite::stopDrag() {
    StageInput::current().stopDrag();
}

void Sprite::paint(Painter& painter) const {
    if (drawing && !drawing->empty())
        painter.drawGraphics(*drawing);
}

std::optional<Rectangle> Sprite::contentBounds() const {
    return drawing ? drawing->bounds() : std::nullopt;
}

bool Sprite::contentCovers(Point point) const {
    return drawing && drawing->covers(point);
}

InteractiveObject* Sprite::pick(Point point) {
    // The area is held weakly; once it has died, picking is the container's again.
    const std::shared_ptr<DisplayObject> area = hitArea();
    if (!area)
        return DisplayObjectContainer::pick(point);
    // Children come first, but a hit area that is picked itself does not count: the sprite answers
    // for it below.
    if (InteractiveObject* target = pickChild(point); target && target != area.get())
        return target;
    // The area has coordinates of its own, so the point goes to it in global ones.
    return mouseEnabled() && reveals(point) && area->hitTestPoint(localToGlobal(point), true) ? this : nullptr;
}

std::optional<SystemCursor> Sprite::cursor() const {
    if (!isButton)
        return std::nullopt;
    return usesHand ? SystemCursor::Hand : SystemCursor::Arrow;
}

} // namespace ks::inline platform
