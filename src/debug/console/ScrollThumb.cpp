/*
 * Turns a scroll offset into a thumb position and, during a drag, the position back into an
 * offset. `place` stores the track's start, the travel and the overflow, which `onPress` and
 * `follow` then rely on.
 */
#include "debug/console/ScrollThumb.h"

#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace ks::debug {

void ScrollThumb::setUp() {
    Sprite::setUp();
    setName(axis == Axis::Vertical ? "vertical_thumb" : "horizontal_thumb");
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &ScrollThumb::onPress});
}

void ScrollThumb::place(Point corner, double viewLength, double contentLength, double scrolled) {
    overflow = contentLength - viewLength;
    setVisible(overflow > 0);
    graphics().clear();
    if (!visible())
        return;
    // The thumb is to the view as the view is to the content: a view of 100 on content of 400
    // gives length 25, travel 75 and overflow 300.
    const double length = viewLength * viewLength / contentLength;
    trackStart = corner;
    travel = viewLength - length;
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(Rectangle::between({}, Point{THICKNESS, THICKNESS} + along(length - THICKNESS)));
    graphics().endFill();
    setPosition(trackStart + along(travel * std::clamp(scrolled / overflow, 0.0, 1.0)));
}

void ScrollThumb::onPress() {
    startDrag(false, Rectangle::between(trackStart, trackStart + along(travel)));
    addEventListener(Event::ENTER_FRAME, {this, &ScrollThumb::follow});
    // The release is awaited on the stage, since the pointer may have left the thumb by then.
    Stage::current().addEventListener(MouseEvent::MOUSE_UP, {this, &ScrollThumb::onRelease});
}

void ScrollThumb::onRelease() {
    stopDrag();
    removeEventListener(Event::ENTER_FRAME, {this, &ScrollThumb::follow});
    Stage::current().removeEventListener(MouseEvent::MOUSE_UP, {this, &ScrollThumb::onRelease});
    follow();
}

void ScrollThumb::follow() const {
    // A visible thumb has overflow, so `travel` is above zero here.
    if (visible())
        onDragged(overflow * (position() - trackStart).length() / travel);
}

} // namespace ks::debug
