#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ks::inline platform {

class EventDispatcher;

/// The name of an event, together with the class of the object that listeners receive.
template <class EventClass>
struct EventType {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
    constexpr bool operator==(std::string_view other) const { return name == other; }
};

enum class EventPhase { Capturing = 1, AtTarget, Bubbling };

/// Something that happened to an `EventDispatcher`. A value: it lives on the stack of whoever dispatches it.
class Event {
public:
    /// Sent to every display object that listens for it, on the stage or not, once a frame.
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    /// Bubble from a display object that got a new parent, or is about to lose it.
    static constexpr EventType<Event> ADDED{"added"};
    static constexpr EventType<Event> REMOVED{"removed"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Sent to the stage.
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> MOUSE_LEAVE{"mouseLeave"};
    /// For general use.
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> SELECT{"select"};
    static constexpr EventType<Event> SCROLL{"scroll"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> CLOSE{"close"};

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    /// A copy of the same class that has not been dispatched.
    virtual std::unique_ptr<Event> clone() const;

    const std::string& type() const { return typeName; }
    bool bubbles() const { return bubbling; }
    bool cancelable() const { return cancellable; }

    /// Valid while the event is being dispatched.
    EventDispatcher* target() const { return route.target; }
    EventDispatcher* currentTarget() const { return route.current; }
    EventPhase eventPhase() const { return route.phase; }

    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target());
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget());
    }

    /// The current object's other listeners still hear the event; nobody further along does.
    void stopPropagation() { route.stopped = true; }
    void stopImmediatePropagation() { route.stopped = route.stoppedAtOnce = true; }

    void preventDefault() { route.defaultPrevented = cancellable; }
    bool isDefaultPrevented() const { return route.defaultPrevented; }

protected:
    template <class Self>
    static std::unique_ptr<Event> cloneOf(const Self& event) {
        std::unique_ptr<Event> copy(new Self(event));
        copy->route = {};
        return copy;
    }

private:
    friend class EventDispatcher;

    struct Route {
        EventDispatcher* target = nullptr;
        EventDispatcher* current = nullptr;
        EventPhase phase = EventPhase::AtTarget;
        bool stopped = false;
        bool stoppedAtOnce = false;
        bool defaultPrevented = false;
    };

    std::string typeName;
    bool bubbling;
    bool cancellable;
    Route route;
};

/// An event that carries a text.
class TextEvent : public Event {
public:
    /// Sent to the focused object before typed or pasted text goes in. Cancelling it refuses the text.
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    TextEvent(std::string_view type, std::string text, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), text(std::move(text)) {}

    std::unique_ptr<Event> clone() const override;

    std::string text;
};

} // namespace ks::inline platform
