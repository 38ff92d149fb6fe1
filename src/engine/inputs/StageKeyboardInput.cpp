/*
 * Turns a stage's key events into latches, which the queries in the header read. Events that
 * arrive while the input is inactive are dropped, so the latches keep their earlier state.
 */
#include "engine/inputs/StageKeyboardInput.h"

#include "engine/StageKernel.h"
#include "game/GameInput.h"
#include "platform/display/Stage.h"

namespace ks::engine {

int StageKeyboardInput::toKeyCode(std::string_view text) {
    return game::GameInput::toKeyCode(text);
}

void StageKeyboardInput::init(Kernel& kernel) {
    KeyboardInput::init(kernel);
    _stage = StageKernel::stageOf(kernel);
    // Without a stage there are no events, and the latches stay as `reset` left them.
    if (!_stage)
        return;
    _stage->setFocus(nullptr);
    _stage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &StageKeyboardInput::onKey});
    _stage->addEventListener(KeyboardEvent::KEY_UP, {this, &StageKeyboardInput::onKey});
    _stage->addEventListener(FocusEvent::FOCUS_IN, {this, &StageKeyboardInput::onFocusMoved});
}

void StageKeyboardInput::reset() {
    _keys.fill(game::ButtonLatch());
    _anyKey = game::ButtonLatch();
}

void StageKeyboardInput::setKeyboardLayout(std::string_view layout, bool setDirectionKeys) {
    _layout = layout;
    // Another layout name is stored but leaves the direction keys alone.
    if (setDirectionKeys && (layout == QWERTY || layout == AZERTY))
        _directionKeys = layout == QWERTY ? WASD : ZQSD;
}

void StageKeyboardInput::onKey(const KeyboardEvent& event) {
    if (!isActive())
        return;
    const auto change =
        KeyboardEvent::KEY_DOWN == event.type() ? &game::ButtonLatch::press : &game::ButtonLatch::release;
    (_anyKey.*change)();
    // A code such as 300 lies beyond `_keys`, so it moves only `_anyKey`.
    if (isTracked(event.keyCode))
        (_keys[event.keyCode].*change)();
}

void StageKeyboardInput::onFocusMoved() {
    if (keepFocus && isActive())
        _stage->setFocus(nullptr);
}

} // namespace ks::engine
