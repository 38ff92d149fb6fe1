/*
 * Calls a channel's handlers in slot order and keeps `_places` in step with `_listeners`, so that
 * a change of subscription touches one slot. While a firing runs, changes wait in `_removals` and
 * `_additions`, and the outermost firing applies them as it ends. Compaction follows such changes
 * and renumbers the slots, so it must not run inside a firing.
 */
#include "engine/dynamics/OutputEvent.h"

#include "platform/core/ScopeExit.h"

namespace ks::engine {

namespace {
/// Below this a list is never compacted for its length alone.
constexpr std::size_t SHORT_LIST = 8;
} // namespace

bool OutputEvent::fire(Dispatcher* activator, const Bundle& params) {
    if (!_everSubscribed)
        return false;
    // A handler may fire this same channel again. Only when the count is back at 0 does no loop
    // stand on the list any more.
    ++_firings;
    const ScopeExit finish([this] {
        if (--_firings == 0)
            applyQueuedChanges();
    });
    // By position, because a handler may destroy the channel.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (!_listeners[i])
            continue;
        // Built anew for each handler, so that parameters one of them puts on the event do not
        // reach the next.
        EventData event{.type = _type, .caller = _target, .activator = activator ? activator : _target};
        event.params.merge(params);
        (*_listeners[i])(event);
    }
    return true;
}

bool OutputEvent::addListener(const EventHandler& handler) {
    if (!_target || hasListener(handler) || _added.contains(handler))
        return false;
    _everSubscribed = true;
    if (_firings > 0) {
        _additions.push_back(handler);
        // The vector keeps the order of subscription; the set finds a duplicate without a search
        // through it.
        _added.insert(handler);
    } else if (handler.isLive()) {
        // One whose owner has gone would only be dropped again.
        append(handler);
        compactIfDue();
    }
    return true;
}

bool OutputEvent::removeListener(const EventHandler& handler) {
    if (!hasListener(handler))
        return false;
    if (_firings > 0) {
        _removals.push_back(handler);
        return true;
    }
    unlist(handler);
    compactIfDue();
    return true;
}

void OutputEvent::destroy() {
    // Emptying the list ends the loops of firings under way. `_firings` stays, because each of
    // them still counts it down.
    _target = nullptr;
    _everSubscribed = false;
    _listeners.clear();
    _places.clear();
    _lengthAfterCompaction = 0;
    _removals.clear();
    _additions.clear();
    _added.clear();
}

void OutputEvent::applyQueuedChanges() {
    if (_removals.empty() && _additions.empty())
        return;
    for (const EventHandler& handler : _removals)
        unlist(handler);
    // An owner may have gone since its handler was queued, so life is checked again here.
    for (const EventHandler& handler : _additions)
        if (handler.isLive() && !hasListener(handler))
            append(handler);
    _removals.clear();
    _additions.clear();
    _added.clear();
    compactIfDue();
}

void OutputEvent::append(const EventHandler& handler) {
    _places.emplace(handler, _listeners.size());
    _listeners.emplace_back(handler);
}

void OutputEvent::unlist(const EventHandler& handler) {
    const auto place = _places.find(handler);
    // A handler stays listed until the firing ends, so it can be queued for removal twice; the
    // second time finds nothing.
    if (place == _places.end())
        return;
    _listeners[place->second].reset();
    _places.erase(place);
}

void OutputEvent::compactIfDue() {
    const std::size_t holes = _listeners.size() - _places.size();
    // With 10 slots and 4 handlers, 6 holes are more than 4 and the list is compacted. Without
    // holes, a list last compacted to 20 waits until it has 40 slots, and a short one until it has
    // 16.
    const bool grown = _listeners.size() >= 2 * std::max(_lengthAfterCompaction, SHORT_LIST);
    if (holes <= _places.size() && !grown)
        return;
    // Short-lived listeners never unsubscribe, so those whose owners have gone are dropped here.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < _listeners.size(); ++at) {
        std::optional<EventHandler>& handler = _listeners[at];
        if (handler && !handler->isLive()) {
            _places.erase(*handler);
            handler.reset();
        }
        if (!handler)
            continue;
        // The place is recorded before the move, which would spoil the key. `kept` never passes
        // `at`, so no unread slot is overwritten.
        _places[*handler] = kept;
        if (at != kept)
            _listeners[kept] = std::move(handler);
        ++kept;
    }
    _listeners.resize(kept);
    _lengthAfterCompaction = kept;
}

} // namespace ks::engine
