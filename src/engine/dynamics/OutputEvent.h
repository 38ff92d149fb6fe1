#pragma once

#include "engine/dynamics/EventData.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ks::engine {

/// One named channel, owned by its `Dispatcher`. Its list of handlers stands still while it fires: one added meanwhile
/// is first called by the next firing, and one removed meanwhile is still called by this one.
///
/// A castle's every block listens to its kernel, so adding and removing a handler take constant time: a removed one
/// leaves a hole that is closed later, together with the handlers whose owners have gone.
class OutputEvent {
public:
    OutputEvent(std::string_view type, Dispatcher& target) : _type(type), _target(&target) {}

    const std::string& type() const { return _type; }
    /// Null once the channel is destroyed.
    Dispatcher* target() const { return _target; }

    /// False when the channel has never had a listener.
    bool fire(Dispatcher* activator = nullptr, const Bundle& params = {});

    bool addListener(const EventHandler& handler);
    bool removeListener(const EventHandler& handler);
    bool hasListener(const EventHandler& handler) const { return _places.contains(handler); }
    bool hasListeners() const { return !_places.empty(); }

    /// Also ends a firing that is under way.
    void destroy();

private:
    struct HandlerHash {
        std::size_t operator()(const EventHandler& handler) const { return handler.hash(); }
    };

    void applyQueuedChanges();
    void append(const EventHandler& handler);
    void unlist(const EventHandler& handler);
    /// Closes the holes once they outnumber the handlers, and drops the handlers of gone owners once the list has
    /// doubled, so that each change pays for a bounded share of the work.
    void compactIfDue();

    std::string _type;
    Dispatcher* _target;
    bool _everSubscribed = false;
    int _firings = 0;
    /// In the order of subscription, with a hole for each handler removed since the last compaction.
    std::vector<std::optional<EventHandler>> _listeners;
    /// Where each listed handler stands in `_listeners`.
    std::unordered_map<EventHandler, std::size_t, HandlerHash> _places;
    std::size_t _lengthAfterCompaction = 0;
    std::vector<EventHandler> _removals;
    std::vector<EventHandler> _additions;
    std::unordered_set<EventHandler, HandlerHash> _added;
};

} // namespace ks::engine
