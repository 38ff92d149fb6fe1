#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Signal.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ks::inline platform {

struct ListenerOptions {
    /// Hear events on their way down to a descendant, rather than at the target and on their way up.
    bool capture = false;
    /// Higher priorities hear first.
    int priority = 0;
};

/// An object whose named events others can listen to:
///
///     button->addEventListener(MouseEvent::CLICK, {this, &Menu::onPlay});
///
/// Listeners are weak, adding one twice counts once, and a dispatch holds every object on its route.
/// Destroying a dispatcher drops its listeners.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E>
    void addEventListener(EventType<E> type, const std::type_identity_t<Callback<E&>>& listener,
                          ListenerOptions options = {}) {
        addListener(type.name, &viewAs<E>, listener, options);
    }

    template <class E>
    void removeEventListener(EventType<E> type, const std::type_identity_t<Callback<E&>>& listener,
                             ListenerOptions options = {}) {
        removeListener(type.name, listener, options);
    }

    bool hasEventListener(std::string_view type) const;
    /// Every live listener, of every type and phase.
    size_t numEventListeners() const;
    void removeAllEventListeners();

    /// Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    void tearDown() override;

    /// The next object up that captures this one's events, and that they bubble to.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Called after a listener was added or removed.
    virtual void listenersChanged(std::string_view /*type*/) {}

    /// Gives an event to this object's own listeners only.
    void dispatchLocally(Event& event);

private:
    /// The address of an event as the class that a listener expects, or none.
    using View = void* (*)(Event&);

    struct Channel {
        std::string type;
        bool capture;
        View view;
        CallbackList listeners;
    };

    template <class E>
    static void* viewAs(Event& event) {
        return dynamic_cast<E*>(&event);
    }

    void addListener(std::string_view type, View view, const AnyCallback& listener, ListenerOptions options);
    void removeListener(std::string_view type, const AnyCallback& listener, ListenerOptions options);
    void notify(Event& event, EventPhase phase);

    std::vector<Channel> channels;
};

} // namespace ks::inline platform
