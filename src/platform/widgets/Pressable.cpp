/*
 * Turns mouse events into the hooks that subclasses override. A press starts watching the stage,
 * so moves and the release are heard wherever the pointer goes; `letGo` ends the watch and calls
 * `released`. Disabling the widget or taking it off the stage also ends a press in progress this
 * way.
 */
#include "platform/widgets/Pressable.h"

#include "platform/display/Stage.h"

namespace ks::inline platform {

void Pressable::init() {
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { setHovered(true); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, [this] { setHovered(false); }});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &Pressable::onPress});
    addEventListener(MouseEvent::CLICK, {this, &Pressable::clicked}, {.priority = 1});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &Pressable::forgetPointer});
    Component::init();
}

void Pressable::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
    if (!enabled)
        forgetPointer();
}

skin::Look Pressable::look() const {
    return !hovered ? skin::Look::Rest : held ? skin::Look::Down : skin::Look::Over;
}

void Pressable::setHovered(bool over) {
    hovered = over;
    invalidate();
}

void Pressable::onPress(MouseEvent& event) {
    if (!stage())
        return;
    held = true;
    // Kept so that `letGo` takes the listeners off the stage they were put on, whatever `stage()`
    // returns by then.
    watchedStage = weak(stage());
    // The release is watched in both phases, since the stage may itself be its target.
    for (const bool capture : {true, false}) {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, {this, &Pressable::onMove}, {.capture = capture});
        stage()->addEventListener(MouseEvent::MOUSE_UP, {this, &Pressable::letGo}, {.capture = capture});
    }
    invalidate();
    pressed(globalToLocal(event.stagePoint()));
}

void Pressable::onMove(MouseEvent& event) {
    // A move over another object passes the stage in capture and again in bubbling; skipping the
    // second gives one `dragged` per move.
    if (event.eventPhase() != EventPhase::Bubbling)
        dragged(globalToLocal(event.stagePoint()));
}

void Pressable::letGo() {
    // `letGo` can be called for both phases of one release, and by `forgetPointer`; only the first
    // call after a press gets through.
    if (!std::exchange(held, false))
        return;
    if (const auto watched = watchedStage.lock())
        for (const bool capture : {true, false}) {
            watched->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &Pressable::onMove}, {.capture = capture});
            watched->removeEventListener(MouseEvent::MOUSE_UP, {this, &Pressable::letGo}, {.capture = capture});
        }
    invalidate();
    released();
}

void Pressable::forgetPointer() {
    letGo();
    setHovered(false);
}

} // namespace ks::inline platform
