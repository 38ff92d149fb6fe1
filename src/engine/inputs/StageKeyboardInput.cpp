#include "engine/inputs/StageKeyboardInput.h"

#include "engine/StageKernel.h"
#include "platform/display/Stage.h"

namespace ks::engine {

int StageKeyboardInput::toKeyCode(std::string_view text) {
    constexpr std::pair<char, int> PUNCTUATION[] = {{';', 186},  {'=', 187}, {',', 188}, {'-', 189},
                                                    {'.', 190},  {'/', 191}, {'`', 192}, {'[', 219},
                                                    {'\\', 220}, {']', 221}, {'\'', 222}};
    const char first = text.empty() ? '\0' : text.front();
    if ((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9'))
        return first;
    if (first >= 'a' && first <= 'z')
        return first - 'a' + 'A';
    for (const auto& [character, code] : PUNCTUATION)
        if (character == first)
            return code;
    return 0;
}

void StageKeyboardInput::init(Kernel& kernel) {
    KeyboardInput::init(kernel);
    _stage = StageKernel::stageOf(kernel);
    if (!_stage)
        return;
    _stage->setFocus(nullptr);
    _stage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &StageKeyboardInput::onKey});
    _stage->addEventListener(KeyboardEvent::KEY_UP, {this, &StageKeyboardInput::onKey});
    _stage->addEventListener(FocusEvent::FOCUS_IN, {this, &StageKeyboardInput::onFocusMoved});
}

void StageKeyboardInput::reset() {
    _keys.fill({});
    _anyKey = {};
}

void StageKeyboardInput::setKeyboardLayout(std::string_view layout, bool setDirectionKeys) {
    _layout = layout;
    if (setDirectionKeys && (layout == QWERTY || layout == AZERTY))
        _directionKeys = layout == QWERTY ? WASD : ZQSD;
}

void StageKeyboardInput::onKey(const KeyboardEvent& event) {
    if (!isActive())
        return;
    const auto change = KeyboardEvent::KEY_DOWN == event.type() ? &ButtonLatch::press : &ButtonLatch::release;
    (_anyKey.*change)();
    if (isTracked(event.keyCode))
        (_keys[event.keyCode].*change)();
}

void StageKeyboardInput::onFocusMoved() {
    if (keepFocus && isActive())
        _stage->setFocus(nullptr);
}

} // namespace ks::engine
