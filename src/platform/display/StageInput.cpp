/*
 * Turns raw pointer, key and text input into events on the display tree. A pointer move stores the
 * position, pulls the dragged object along and recomputes the hovered chain, which runs from the
 * target up through its parents; pointer events then go to the front of that chain. Keys and text
 * go to the holder of the focus, and the stage stands in when either is missing. Hovered, pressed
 * and dragged objects are held weakly and locked at each use, and listeners run inside
 * `Runtime::guarded`.
 */
#include "platform/display/StageInput.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/widgets/ContextMenuView.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

using Chain = std::vector<std::shared_ptr<InteractiveObject>>;

bool holds(const Chain& chain, const std::shared_ptr<InteractiveObject>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

// An object's position is measured in its parent's coordinates; without a parent the stage's serve
// as they are.
Point pointerInParentOf(const DisplayObject& object, Point pointer) {
    return object.parent() ? object.parent()->globalToLocal(pointer) : pointer;
}

} // namespace

StageInput& StageInput::current() {
    return service<StageInput>();
}

void StageInput::setUp() {
    // Things move under a pointer that rests.
    Runtime::current().addFrameListener({this, &StageInput::updateHover}, Runtime::FrameStage::Finish);
}

void StageInput::mouseMove(Point point) {
    // After the pointer has left, even the same point counts as a move, because it brings the
    // pointer back.
    if (present && point == pointer)
        return;
    pointer = point;
    present = true;
    followDrag();
    updateHover();
    send(target(), mouseEvent(MouseEvent::MOUSE_MOVE));
}

void StageInput::mouseDown(Point point) {
    mouseMove(point);
    // `mouseMove` returns early for an unchanged point, and its listeners may have moved things,
    // so the hover is worked out afresh before the target is read.
    updateHover();
    buttonDown = true;
    const std::shared_ptr<InteractiveObject> object = target();
    pressed = object;
    // The focus moves before MOUSE_DOWN goes out, so its listeners see the new holder.
    Runtime::current().guarded([&] { focusAfterPress(*object); });
    send(object, mouseEvent(MouseEvent::MOUSE_DOWN));
}

void StageInput::mouseUp(Point point) {
    mouseMove(point);
    updateHover();
    buttonDown = false;
    const std::shared_ptr<InteractiveObject> object = target();
    // The press is used up before any listener runs. If the pressed object has died it locks to
    // null, which never equals the target, so there is no click.
    const bool clicked = std::exchange(pressed, {}).lock() == object;
    send(object, mouseEvent(MouseEvent::MOUSE_UP));
    if (clicked)
        send(object, mouseEvent(MouseEvent::CLICK));
}

void StageInput::mouseWheel(int lines) {
    updateHover();
    MouseEvent event = mouseEvent(MouseEvent::MOUSE_WHEEL);
    event.delta = lines;
    send(target(), std::move(event));
}

void StageInput::mouseLeave() {
    present = false;
    updateHover();
    send(shared(&Stage::current()), Event(Event::MOUSE_LEAVE));
}

void StageInput::rightClick(Point point) {
    mouseMove(point);
    // The nearest menu wins, from the target upwards.
    for (InteractiveObject* object = target().get(); object; object = object->parent())
        if (object->contextMenu())
            return ContextMenuView::open(object->contextMenu(), point, *object);
}

void StageInput::touchEnd(Point point) {
    mouseUp(point);
    // A lifted finger hovers over nothing, so the out events follow the release and the click.
    present = false;
    updateHover();
}

bool StageInput::keyDown(int keyCode, int charCode) {
    // A held key repeats its press; where its release goes is settled by the first, and the repeats of a key whose
    // press went to nobody go nowhere either, as though a listener had used them.
    if (releasesTaken.contains(keyCode))
        return false;
    // Only a key that was not yet down sets `firstPress`; a repeat finds it in the set and leaves
    // it empty.
    if (keysDown.insert(keyCode).second)
        firstPress = keyCode;
    const bool used = send(keyTarget(), KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, modifiers, charCode));
    firstPress.reset();
    return used;
}

void StageInput::keyUp(int keyCode, int charCode) {
    keysDown.erase(keyCode);
    // A taken release is swallowed once, and erasing it lets the next press of the key through.
    if (!releasesTaken.erase(keyCode))
        send(keyTarget(), KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, modifiers, charCode));
}

// Has an effect only while the key's first press is being dispatched; during a repeat or
// afterwards it does nothing.
void StageInput::takeRelease(int keyCode) {
    if (firstPress == keyCode)
        releasesTaken.insert(keyCode);
}

void StageInput::textInput(std::string_view text) {
    const std::shared_ptr<InteractiveObject> object = keyTarget();
    if (object->takesText() && send(object, TextEvent(TextEvent::TEXT_INPUT, std::string(text), true, true)))
        Runtime::current().guarded([&] { object->acceptText(text); });
}

void StageInput::setActive(bool isActive) {
    // Repeated reports of the same state send nothing.
    if (std::exchange(active, isActive) != isActive)
        send(shared(&Stage::current()), Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

void StageInput::windowResized() {
    send(shared(&Stage::current()), Event(Event::RESIZE));
}

SystemCursor StageInput::cursor() const {
    for (const InteractiveObject* object = target().get(); object; object = object->parent())
        if (const auto wanted = object->cursor())
            return *wanted;
    return SystemCursor::Arrow;
}

void StageInput::startDrag(DisplayObject& object, bool lockCentre, std::optional<Rectangle> limits) {
    // Rebuilt from its corners, because a negative width would give `std::clamp` a lower bound
    // above the upper one, which is undefined.
    if (limits)
        limits = Rectangle::between(limits->topLeft(), limits->bottomRight());
    // The grip is the pointer's offset from the object's position: grabbed at 50 with the object
    // at 30 it is 20, so a pointer at 70 puts the object at 50. A zero grip puts the position
    // right under the pointer.
    drag = {weak(&object), lockCentre ? Point{} : pointerInParentOf(object, pointer) - object.position(), limits};
    followDrag();
}

void StageInput::followDrag() {
    const std::shared_ptr<DisplayObject> object = drag ? drag->object.lock() : nullptr;
    if (!object)
        return;
    Point position = pointerInParentOf(*object, pointer) - drag->grip;
    if (const auto& box = drag->limits)
        position = {std::clamp(position.x, box->left(), box->right()),
                    std::clamp(position.y, box->top(), box->bottom())};
    object->setPosition(position);
}

std::shared_ptr<InteractiveObject> StageInput::target() const {
    const std::shared_ptr<InteractiveObject> object = hovered.empty() ? nullptr : hovered.front().lock();
    // A hovered object may have left the stage since the last update; the stage then takes its
    // place, so the result is not null.
    return object && object->stage() ? object : shared(&Stage::current());
}

std::shared_ptr<InteractiveObject> StageInput::keyTarget() const {
    const std::shared_ptr<InteractiveObject> object = Stage::current().focus();
    return object && object->stage() ? object : shared(&Stage::current());
}

void StageInput::updateHover() {
    if (!present && hovered.empty())
        return;
    Chain after;
    // Without a pointer the new chain is empty, and everything hovered gets its out events.
    for (InteractiveObject* each = present ? Stage::current().pick(pointer) : nullptr; each; each = each->parent())
        after.push_back(shared(each));
    Chain before;
    for (const auto& each : hovered)
        before.push_back(each.lock());
    if (before == after)
        return;
    // Stored before anything is sent, so an update started by a listener compares with the new
    // chain and does not repeat these events.
    hovered.assign(after.begin(), after.end());

    const std::shared_ptr<InteractiveObject> left = before.empty() ? nullptr : before.front();
    const std::shared_ptr<InteractiveObject> entered = after.empty() ? nullptr : after.front();
    if (left != entered)
        send(left, mouseEvent(MouseEvent::MOUSE_OUT, entered.get()));
    // Roll-outs run from the innermost object outwards, roll-overs from the outermost inwards.
    // Moving between two children of one parent rolls out of the first and over the second; the
    // parent is in both chains and gets neither.
    for (const auto& object : before)
        if (!holds(after, object))
            send(object, mouseEvent(MouseEvent::ROLL_OUT, entered.get(), false));
    for (auto object = after.rbegin(); object != after.rend(); ++object)
        if (!holds(before, *object))
            send(*object, mouseEvent(MouseEvent::ROLL_OVER, left.get(), false));
    if (left != entered)
        send(entered, mouseEvent(MouseEvent::MOUSE_OVER, left.get()));
}

void StageInput::focusAfterPress(InteractiveObject& pressedObject) {
    // A screen that took the focus keeps it while it is pressed; a text field loses it to any press elsewhere.
    Stage& stage = Stage::current();
    InteractiveObject* object = &pressedObject;
    // Stops at the nearest ancestor that takes the focus or already has it. If there is none,
    // `object` ends as null and the focus is cleared.
    while (object && !object->takesFocus() && object != stage.focus().get())
        object = object->parent();
    stage.setFocus(object);
}

MouseEvent StageInput::mouseEvent(std::string_view type, InteractiveObject* related, bool bubbles) const {
    MouseEvent event(type, pointer, bubbles);
    // Assigns just the `Modifiers` part of the event.
    static_cast<Modifiers&>(event) = modifiers;
    event.buttonDown = buttonDown;
    event.relatedObject = related;
    return event;
}

bool StageInput::send(const std::shared_ptr<InteractiveObject>& object, Event&& event) {
    // Null is skipped, as for a hovered object that has died. The result is false only if the
    // event's default was prevented.
    if (object)
        Runtime::current().guarded([&] { object->dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

} // namespace ks::inline platform
