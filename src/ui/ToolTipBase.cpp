#include "ui/ToolTipBase.h"

#include "ui/clips/SlicedClip.h"

namespace ks::ui {

void ToolTipBase::addChildren() {
    // One that took the pointer from its own button would make itself vanish.
    setMouseEnabled(false);
    setMouseChildren(false);
    _back = addChild(make<SlicedClip>("ToolTipBackGraphic"));
}

void ToolTipBase::surround(DisplayObject* shown) {
    constexpr double PADDING = 5;
    Point size{2 * PADDING, 2 * PADDING};
    if (shown) {
        shown->setPosition(PADDING, PADDING);
        size += {shown->width(), shown->height()};
    }
    _back->setPosition(shown ? size / 2 : Point());
    _back->setSize(size.x, size.y);
    setSize(size.x, size.y);
}

} // namespace ks::ui
