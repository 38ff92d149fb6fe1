/*
 * Keeps listeners in channels, one for each combination of event name, capture flag and expected
 * event class, and takes events past them. dispatchEvent fixes the chain of parents first, then
 * calls notify on each object: capturing from the outermost parent down, at the target, then
 * bubbling back up. The event's route carries the state between these calls, which is how a
 * listener's stop reaches the objects after it.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::inline platform {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::tearDown() {
    removeAllEventListeners();
}

void EventDispatcher::addListener(std::string_view type, View view, const AnyCallback& listener,
                                  ListenerOptions options) {
    auto channel = std::ranges::find_if(channels, [&](const Channel& each) {
        return each.type == type && each.capture == options.capture && each.view == view;
    });
    if (channel == channels.end())
        channel = channels.insert(channel, {std::string(type), options.capture, view, {}});
    if (channel->listeners.add(listener, options.priority))
        listenersChanged(type);
}

void EventDispatcher::removeListener(std::string_view type, const AnyCallback& listener, ListenerOptions options) {
    bool removed = false;
    // Removal has no view to go by, so it tries the channels of every event class under this name
    // and phase.
    for (Channel& channel : channels)
        if (channel.type == type && channel.capture == options.capture)
            removed |= channel.listeners.remove(listener);
    if (removed)
        listenersChanged(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    // A channel stays in place after its last listener is removed, so a matching one may be empty.
    return std::ranges::any_of(channels,
                               [&](const Channel& each) { return each.type == type && !each.listeners.empty(); });
}

size_t EventDispatcher::numEventListeners() const {
    size_t count = 0;
    for (const Channel& each : channels)
        count += each.listeners.size();
    return count;
}

void EventDispatcher::removeAllEventListeners() {
    // The member is emptied before the hook runs, so an override of listenersChanged no longer
    // finds the old listeners.
    for (Channel& channel : std::exchange(channels, {})) {
        channel.listeners.clear();
        listenersChanged(channel.type);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A listener may pass on the event it was given; that must not disturb the dispatch it came from.
    const Event::Route outer = std::exchange(event.route, {.target = this});
    const std::shared_ptr<Object> self = shared_from_this();

    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    // Holding the chain before any listener runs keeps the route fixed, even if a listener moves
    // one of these objects to another parent.
    for (EventDispatcher* above = eventParent(); above; above = above->eventParent())
        ancestors.push_back(shared(above));

    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above)
        (*above)->notify(event, EventPhase::Capturing);
    notify(event, EventPhase::AtTarget);
    if (event.bubbles())
        for (const auto& above : ancestors)
            above->notify(event, EventPhase::Bubbling);

    const bool prevented = event.isDefaultPrevented();
    // An outer dispatch gets its target, phase and stop flags back; only a prevented default
    // carries over to it.
    event.route = outer;
    event.route.defaultPrevented |= prevented;
    return !prevented;
}

// Parents hear nothing, and the route is cleared afterwards, so a prevented default does not reach
// the caller.
void EventDispatcher::dispatchLocally(Event& event) {
    const std::shared_ptr<Object> self = shared_from_this();
    event.route = {.target = this};
    notify(event, EventPhase::AtTarget);
    event.route = {};
}

void EventDispatcher::notify(Event& event, EventPhase phase) {
    if (event.route.stopped || isInert())
        return;
    event.route.current = this;
    event.route.phase = phase;
    // By index, because a listener may add channels or drop them all.
    for (size_t index = 0; index < channels.size() && !event.route.stoppedAtOnce; ++index) {
        Channel& channel = channels[index];
        // Only the capturing phase picks capture channels, so a capture listener on the target
        // itself does not hear the event.
        if (channel.type != event.type() || channel.capture != (phase == EventPhase::Capturing))
            continue;
        void* const argument = channel.view(event);
        channel.listeners.walk([&](const AnyCallback& listener) {
            if (!argument)
                throw TypeError(fmt::format("A listener of \"{}\" expects another class of event.", event.type()));
            listener.callErased(&argument);
            return !event.route.stoppedAtOnce;
        });
    }
}

} // namespace ks::inline platform
