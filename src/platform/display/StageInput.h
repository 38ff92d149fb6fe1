#pragma once

#include "platform/core/Object.h"
#include "platform/display/InteractiveObject.h"

#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace ks::inline platform {

/// Turns raw input into events on the stage's tree; a service of the `Runtime`. The window and the test harness
/// both come in through here. Points are in stage units. An error in a listener goes to the runtime's handler.
class StageInput : public Object {
public:
    static StageInput& current();

    void mouseMove(Point point);
    void mouseDown(Point point);
    void mouseUp(Point point);
    void mouseWheel(int lines);
    void mouseLeave();
    void rightClick(Point point);

    /// A finger is a mouse that hovers over nothing once it is lifted.
    void touchBegin(Point point) { mouseDown(point); }
    void touchMove(Point point) { mouseMove(point); }
    void touchEnd(Point point);

    /// Returns false when a listener prevented the key's default action.
    bool keyDown(int keyCode, int charCode = 0);
    void keyUp(int keyCode, int charCode = 0);
    void textInput(std::string_view text);
    /// The repeats and the release of the key whose first press is being sent go to nobody: what took the press (an
    /// open menu) takes the rest of the keystroke too, even once it has gone.
    void takeRelease(int keyCode);

    /// The application came to the foreground, or left it.
    void setActive(bool isActive);
    void windowResized();

    /// Applies to the events that follow.
    void setModifiers(Modifiers held) { modifiers = held; }

    Point position() const { return pointer; }
    bool isButtonDown() const { return buttonDown; }
    SystemCursor cursor() const;

    void startDrag(DisplayObject& object, bool lockCentre, std::optional<Rectangle> limits);
    void stopDrag() { drag.reset(); }

protected:
    void setUp() override;

private:
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point grip;
        std::optional<Rectangle> limits;
    };

    std::shared_ptr<InteractiveObject> target() const;
    std::shared_ptr<InteractiveObject> keyTarget() const;
    void updateHover();
    void followDrag();
    void focusAfterPress(InteractiveObject& pressedObject);
    MouseEvent mouseEvent(std::string_view type, InteractiveObject* related = nullptr, bool bubbles = true) const;
    bool send(const std::shared_ptr<InteractiveObject>& object, Event&& event);

    Point pointer;
    Modifiers modifiers;
    bool present = false;
    bool buttonDown = false;
    bool active = true;
    /// The object under the pointer, then its ancestors.
    std::vector<std::weak_ptr<InteractiveObject>> hovered;
    std::weak_ptr<InteractiveObject> pressed;
    std::optional<Drag> drag;
    /// Pressed and not yet released; the first press of one, while it is being sent; and those whose release goes to
    /// nobody.
    std::set<int> keysDown;
    std::optional<int> firstPress;
    std::set<int> releasesTaken;
};

} // namespace ks::inline platform
