/*
 * Both clone methods hand their own static class to cloneOf, so a copy keeps its class but starts
 * with a blank route.
 */
#include "platform/core/Event.h"

namespace ks::inline platform {

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : typeName(type), bubbling(bubbles), cancellable(cancelable) {}

Event::~Event() = default;

std::unique_ptr<Event> Event::clone() const {
    return cloneOf(*this);
}

std::unique_ptr<Event> TextEvent::clone() const {
    return cloneOf(*this);
}

} // namespace ks::inline platform
