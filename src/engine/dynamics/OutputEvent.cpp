#include "engine/dynamics/OutputEvent.h"

#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace ks::engine {

bool OutputEvent::fire(Dispatcher* activator, const Bundle& params) {
    if (!_everSubscribed)
        return false;
    ++_firings;
    const ScopeExit finish([this] {
        if (--_firings == 0)
            applyQueuedChanges();
    });
    // By position, because a handler may destroy the channel.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        EventData event{.type = _type, .caller = _target, .activator = activator ? activator : _target};
        event.params.merge(params);
        _listeners[i](event);
    }
    return true;
}

bool OutputEvent::addListener(const EventHandler& handler) {
    if (!_target || hasListener(handler) || std::ranges::count(_additions, handler) > 0)
        return false;
    _everSubscribed = true;
    _additions.push_back(handler);
    if (_firings == 0)
        applyQueuedChanges();
    return true;
}

bool OutputEvent::removeListener(const EventHandler& handler) {
    if (!hasListener(handler))
        return false;
    _removals.push_back(handler);
    if (_firings == 0)
        applyQueuedChanges();
    return true;
}

bool OutputEvent::hasListener(const EventHandler& handler) const {
    return std::ranges::find(_listeners, handler) != _listeners.end();
}

void OutputEvent::destroy() {
    _target = nullptr;
    _everSubscribed = false;
    _listeners.clear();
    _removals.clear();
    _additions.clear();
}

void OutputEvent::applyQueuedChanges() {
    if (_removals.empty() && _additions.empty())
        return;
    // Short-lived listeners never unsubscribe, so those whose owners have gone are dropped here.
    std::erase_if(_listeners, [this](const EventHandler& handler) {
        return !handler.isLive() || std::ranges::count(_removals, handler) > 0;
    });
    _listeners.insert(_listeners.end(), _additions.begin(), _additions.end());
    _removals.clear();
    _additions.clear();
}

} // namespace ks::engine
