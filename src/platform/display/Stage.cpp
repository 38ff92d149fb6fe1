/*
 * Keeps the state of the top of the display tree: focus, uppermost child, objects readied ahead
 * and display state. The objects are held by weak references, so nothing here keeps them alive and
 * each use must lock them first. Frame rate, full screen and the pointer's position are passed on
 * to `Runtime`, `Host` and `StageInput`.
 */
#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"
#include "platform/display/StageInput.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace ks::inline platform {

Stage& Stage::current() {
    return service<Stage>();
}

void Stage::drawAhead(const std::shared_ptr<const DisplayObject>& object) {
    // Dead entries are dropped at each addition, which keeps the list from growing without end.
    std::erase_if(ahead, [](const auto& kept) { return kept.expired(); });
    ahead.push_back(object);
}

std::vector<std::shared_ptr<const DisplayObject>> Stage::drawnAhead() const {
    std::vector<std::shared_ptr<const DisplayObject>> living;
    for (const auto& kept : ahead)
        if (auto object = kept.lock())
            living.push_back(std::move(object));
    return living;
}

void Stage::keepOnTop(const std::shared_ptr<DisplayObject>& child) {
    uppermost = child;
    childOrderChanged();
}

void Stage::childOrderChanged() {
    const std::shared_ptr<DisplayObject> held = uppermost.lock();
    // The test for the last place makes a repeated call harmless, even one made while the child is
    // being moved.
    if (held && held->parent() == this && children().back() != held)
        setChildIndex(held, numChildren() - 1);
}

Matrix Stage::fitTo(double windowWidth, double windowHeight) const {
    const bool useSource = state != DisplayState::Normal && fullScreenSource && !fullScreenSource->isEmpty();
    const Rectangle shown = useSource ? *fullScreenSource : Rectangle{0, 0, WIDTH, HEIGHT};
    // The smaller ratio fits both ways: a window of 1728 by 1296 gives min(2, 2.25) = 2, and a top
    // margin of (1296 - 1152) / 2 = 72.
    const double scale = std::min(windowWidth / shown.width, windowHeight / shown.height);
    // Whole-pixel margins keep edges sharp.
    const Point margin{std::floor((windowWidth - shown.width * scale) / 2),
                       std::floor((windowHeight - shown.height * scale) / 2)};
    return Matrix::translation(-shown.x, -shown.y)
        .scale(scale, scale)
        .translate(std::max(margin.x, 0.0), std::max(margin.y, 0.0));
}

Point Stage::pointerPosition() const {
    return StageInput::current().position();
}

void Stage::setFocus(InteractiveObject* object) {
    // Focus on the stage itself is stored as none. The shared pointers keep both objects alive
    // while listeners run.
    const std::shared_ptr<InteractiveObject> next = shared(object == this ? nullptr : object);
    const std::shared_ptr<InteractiveObject> previous = focus();
    if (next == previous)
        return;
    // Changed before either event, so a FOCUS_OUT listener already sees the new holder. Should it
    // move the focus again, the check below drops the outdated FOCUS_IN.
    focused = next;
    if (previous)
        previous->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, next.get()));
    if (next && focus() == next)
        next->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, previous.get()));
}

void Stage::releaseFocusWithin(const DisplayObject& subtree) {
    const std::shared_ptr<InteractiveObject> holder = focus();
    if (holder.get() == &subtree || (subtree.asContainer() && subtree.asContainer()->contains(holder)))
        setFocus(nullptr);
}

double Stage::frameRate() const {
    return Runtime::current().frameRate();
}

void Stage::setFrameRate(double rate) {
    Runtime::current().setFrameRate(rate);
}

void Stage::setDisplayState(DisplayState displayState) {
    if (displayState == state)
        return;
    // Set first, so that listeners of the event read the new state.
    state = displayState;
    Host::current().setFullScreen(state != DisplayState::Normal);
    dispatchEvent(Event(FULL_SCREEN));
}

InteractiveObject* Stage::pick(Point point) {
    InteractiveObject* target = DisplayObjectContainer::pick(point);
    return target ? target : this;
}

} // namespace ks::inline platform
