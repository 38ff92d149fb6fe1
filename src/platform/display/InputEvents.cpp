/*
 * Copies each input event at its own concrete type, and works out a pointer's local position on
 * request, falling back to stage units when the target is no display object.
 */
#include "platform/display/InputEvents.h"

#include "platform/display/DisplayObject.h"

namespace ks::inline platform {

std::unique_ptr<Event> MouseEvent::clone() const {
    return cloneOf(*this);
}

Point MouseEvent::localPoint() const {
    const auto* object = targetAs<DisplayObject>();
    return object ? object->globalToLocal(stagePoint()) : stagePoint();
}

std::unique_ptr<Event> KeyboardEvent::clone() const {
    return cloneOf(*this);
}

std::unique_ptr<Event> FocusEvent::clone() const {
    return cloneOf(*this);
}

} // namespace ks::inline platform
