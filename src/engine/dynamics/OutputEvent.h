#pragma once

#include "engine/dynamics/EventData.h"

namespace ks::engine {

/// One named channel, owned by its `Dispatcher`. Its list of handlers stands still while it fires: one added meanwhile
/// is first called by the next firing, and one removed meanwhile is still called by this one.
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
    bool hasListener(const EventHandler& handler) const;
    bool hasListeners() const { return !_listeners.empty(); }

    /// Also ends a firing that is under way.
    void destroy();

private:
    void applyQueuedChanges();

    std::string _type;
    Dispatcher* _target;
    bool _everSubscribed = false;
    int _firings = 0;
    std::vector<EventHandler> _listeners;
    std::vector<EventHandler> _removals;
    std::vector<EventHandler> _additions;
};

} // namespace ks::engine
