/*
 * Button and wheel changes arrive through stage events, while the pointer is sampled once in each
 * update, so velocity is the difference of two samples. Without a stage no listener is registered
 * and updates do nothing.
 */
#include "engine/inputs/StageMouseInput.h"

#include "engine/StageKernel.h"
#include "platform/display/Stage.h"

namespace ks::engine {

void StageMouseInput::init(Kernel& kernel) {
    MouseInput::init(kernel);
    _stage = StageKernel::stageOf(kernel);
    if (_stage)
        for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_WHEEL})
            _stage->addEventListener(type, {this, &StageMouseInput::onMouse});
}

void StageMouseInput::reset() {
    _button = game::ButtonLatch::disarmed();
    _position = _prevPosition = {};
    _wheelDelta = 0;
    _downTime = 0;
}

void StageMouseInput::update(Millis dt) {
    if (!_stage)
        return;
    _wheelDelta = 0;
    // The exchange stores the new sample and hands back the old one: moving from x 10 to x 14
    // gives a velocity of 4.
    _prevPosition = std::exchange(_position, _stage->pointerPosition());
    _downTime = _button.isDown() ? _downTime + dt : 0;
}

void StageMouseInput::onMouse(const MouseEvent& event) {
    if (!isActive())
        return;
    if (MouseEvent::MOUSE_DOWN == event.type())
        _button.press();
    else if (MouseEvent::MOUSE_UP == event.type())
        _button.release();
    else
        _wheelDelta += event.delta;
}

} // namespace ks::engine
