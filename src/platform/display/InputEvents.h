#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/display/Key.h"

namespace ks::inline platform {

class InteractiveObject;

struct Modifiers {
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
};

/// The mouse's primary button, or a finger.
class MouseEvent : public Event, public Modifiers {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    /// After the release, if the press had the same target.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};
    /// Bubble, at every change of target.
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// Do not bubble; sent to each object whose subtree the pointer enters or leaves.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};

    explicit MouseEvent(std::string_view type, Point stagePoint = {}, bool bubbles = true)
        : Event(type, bubbles), stageX(stagePoint.x), stageY(stagePoint.y) {}

    std::unique_ptr<Event> clone() const override;

    Point stagePoint() const { return {stageX, stageY}; }
    /// In the target's coordinates.
    Point localPoint() const;

    double stageX;
    double stageY;
    /// Lines of the wheel, three to a notch; positive away from the user.
    int delta = 0;
    bool buttonDown = false;
    /// The other side of an over or out event.
    InteractiveObject* relatedObject = nullptr;
};

/// Sent to the object with the focus, or to the stage. A held key repeats its KEY_DOWN.
class KeyboardEvent : public Event, public Modifiers {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(std::string_view type, int keyCode, Modifiers modifiers = {}, int charCode = 0)
        : Event(type, true, true), Modifiers(modifiers), keyCode(keyCode), charCode(charCode) {}

    std::unique_ptr<Event> clone() const override;

    int keyCode;
    int charCode;
};

/// Bubbles from the object that gains or loses the keyboard focus.
class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    FocusEvent(std::string_view type, InteractiveObject* relatedObject)
        : Event(type, true), relatedObject(relatedObject) {}

    std::unique_ptr<Event> clone() const override;

    InteractiveObject* relatedObject;
};

} // namespace ks::inline platform
