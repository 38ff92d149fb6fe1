/*
 * Keeps a row or column of children in order. Listeners for children that come, go or change size
 * invalidate the box, and the `draw` of `VBox` or `HBox` then calls `lineUp`, which places the
 * children and sets the box's own size.
 */
#include "platform/widgets/Box.h"

#include "platform/core/Numbers.h"

namespace ks::inline platform {

void Box::init() {
    addEventListener(Event::ADDED, {this, &Box::onChildAdded});
    addEventListener(Event::REMOVED, {this, &Box::onChildRemoved});
    Component::init();
}

void Box::setSpacing(double spacing) {
    gap = spacing;
    invalidate();
}

void Box::setAlignment(Alignment alignment) {
    across = alignment;
    invalidate();
}

void Box::onChildAdded(Event& event) {
    // Passes over events whose target is not a direct child.
    if (auto* child = event.targetAs<DisplayObject>(); child->parent() == this) {
        child->addEventListener(Event::RESIZE, {this, &Box::invalidate});
        invalidate();
    }
}

void Box::onChildRemoved(Event& event) {
    if (auto* child = event.targetAs<DisplayObject>(); child->parent() == this) {
        // Otherwise a child that has moved elsewhere would still make this box lay out again.
        child->removeEventListener(Event::RESIZE, {this, &Box::invalidate});
        invalidate();
    }
}

void Box::lineUp(Direction direction) {
    const bool column = direction == Direction::Down;
    const auto members = children();
    double thickness = 0;
    for (const auto& child : members) {
        // Brings a widget's size up to date before it is measured. The thickness must be known
        // before the second loop can align anything.
        if (auto* widget = dynamic_cast<Component*>(child.get()))
            widget->validate();
        thickness = std::max(thickness, column ? child->width() : child->height());
    }

    const double share = across == Alignment::Center ? 0.5 : across == Alignment::End ? 1 : 0;
    double reached = 0;
    for (const auto& child : members) {
        const double length = column ? child->height() : child->width();
        // Leftwards with a gap of 5, widths 30 and 20 are placed at -30 and -55. `reached` itself
        // is not rounded, so errors do not add up.
        const double along = roundHalfUp(direction == Direction::Left ? -reached - length : reached);
        column ? child->setY(along) : child->setX(along);
        if (across != Alignment::None) {
            const double aside = roundHalfUp((thickness - (column ? child->width() : child->height())) * share);
            column ? child->setX(aside) : child->setY(aside);
        }
        reached += length + gap;
    }

    // Takes off the gap after the last child; an empty box has no such gap.
    const double length = members.empty() ? 0 : reached - gap;
    column ? setSize(thickness, length) : setSize(length, thickness);
}

void HBox::setFillsLeftwards(bool leftwards) {
    direction = leftwards ? Direction::Left : Direction::Right;
    invalidate();
}

} // namespace ks::inline platform
