#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Callback.h"

namespace ks::engine {

class Dispatcher;

/// What a listener receives. The pointers are valid while the listener runs.
struct EventData {
    std::string_view type;
    /// The object whose channel fired.
    Dispatcher* caller = nullptr;
    /// The object named at the firing, or else the caller.
    Dispatcher* activator = nullptr;
    /// This listener's own deep copy.
    Bundle params;

    template <class T>
    T* callerAs() const {
        return dynamic_cast<T*>(caller);
    }
    template <class T>
    T* activatorAs() const {
        return dynamic_cast<T*>(activator);
    }
};

/// `{this, &Hud::onDeath}`, where the method takes a `const EventData&`, an `EventData&` or nothing.
using EventHandler = Callback<EventData&>;

} // namespace ks::engine
