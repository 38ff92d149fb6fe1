/*
 * Turns presses and drags into a value within a range, and draws the groove, ticks and handle from
 * it. `xAt` maps fractions to pixels, and `dragged` inverts it. Changes pass through `setValue`,
 * which snaps, clamps and asks for a redraw but sends nothing; only `dragged` sends
 * `Event::CHANGE`.
 */
#include "platform/widgets/Slider.h"

namespace ks::inline platform {
namespace {

/// Closer marks would be a blur.
constexpr double LEAST_TICK_SPACING = 10;

} // namespace

Slider::Slider(DisplayObjectContainer* parent, double x, double y, Callback<> onChange)
    : Pressable(parent, x, y), firstListener(std::move(onChange)) {}

void Slider::init() {
    setSize(100, 14);
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
    Pressable::init();
}

void Slider::setValue(double value) {
    // Snaps to steps counted from the minimum: with a step of 5 from 0, 12.6 becomes 15. Clamping
    // comes last because rounding up can overshoot: in 0 to 10 with a step of 4, 10 rounds to 12
    // and is brought back to 10.
    if (step > 0)
        value = tidied(range.minimum + roundHalfUp((value - range.minimum) / step) * step);
    if (std::exchange(current, range.clamped(value)) != range.clamped(value))
        invalidate();
}

void Slider::setRange(double minimum, double maximum) {
    range = {minimum, maximum};
    setValue(current);
    // Needed even when the value stays the same, as the handle and the ticks move with the range.
    invalidate();
}

void Slider::setTick(double tick) {
    step = tick;
    setValue(current);
    invalidate();
}

// Half a handle stays free at each end: at 100 by 14 the middle runs from 7 to 93.
double Slider::xAt(double fraction) const {
    return height() / 2 + (width() - height()) * fraction;
}

void Slider::draw() {
    const double handleX = xAt(range.fractionOf(current));
    graphics().clear();
    skin::drawHitArea(graphics(), {0, 0, width(), height()});
    const double tickShare = range.fractionOf(range.minimum + step);
    // At 100 by 14 over 0 to 100, a step of 20 puts marks 17.2 pixels apart, while 10 gives 8.6
    // and draws none. The test also keeps a step of 0 out of the loop, which would never advance.
    if (xAt(tickShare) - xAt(0) >= LEAST_TICK_SPACING)
        for (double fraction = 0; tidied(fraction) <= 1; fraction += tickShare)
            skin::drawTickMark(graphics(), xAt(fraction), height(), finish());
    skin::drawGroove(graphics(), {0, 0, width(), height()}, handleX, finish());
    skin::drawFace(graphics(), {handleX - height() / 2, 0, height(), height()}, isHeld() ? skin::Look::Over : look(),
                   height() / 2, finish());
}

void Slider::pressed(Point at) {
    const double fromHandle = at.x - xAt(range.fractionOf(current));
    // Remembers where the handle was caught so that it does not jump: caught 3 pixels right of its
    // middle, it stays put. A press elsewhere brings the middle to the pointer.
    grip = std::abs(fromHandle) <= height() / 2 ? fromHandle : 0;
    dragged(at);
}

void Slider::dragged(Point to) {
    const double before = current;
    setValue(range.at((to.x - grip - xAt(0)) / (xAt(1) - xAt(0))));
    // Moves that stay within one step send nothing.
    if (current != before)
        dispatchEvent(Event(Event::CHANGE));
}

} // namespace ks::inline platform
