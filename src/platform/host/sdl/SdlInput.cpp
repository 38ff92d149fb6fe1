/*
 * Turns SDL events into calls on the current `StageInput`. Mouse and finger positions are first
 * mapped from the window to the stage, then each kind of event goes to its own handler. Between
 * events only the finger being followed and the unspent rest of the wheel's scrolling are kept
 * here; whether the mouse button is down is asked of `StageInput`. `followFocus` stands apart from
 * the events and brings SDL's text input in line with the focus at each call.
 */
#include "platform/host/sdl/SdlInput.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/host/sdl/SdlKeys.h"

namespace ks::inline platform {
namespace {

constexpr double LINES_PER_NOTCH = 3;

Modifiers modifiersOf(int held) {
    // The GUI key counts as Ctrl, so Command on a Mac works for shortcuts.
    return {.ctrlKey = (held & (KMOD_CTRL | KMOD_GUI)) != 0,
            .shiftKey = (held & KMOD_SHIFT) != 0,
            .altKey = (held & KMOD_ALT) != 0};
}

/// The bars beside the picture count as outside the window: whatever waits off the stage lies unseen beneath them.
bool isInPicture(Point at) {
    return Rectangle{0, 0, Stage::WIDTH, Stage::HEIGHT}.contains(at);
}

// With the button down, motion is passed on even beyond the picture, so a drag does not break off
// at its edge. Otherwise the first motion out of the picture is reported together with a leave,
// and further ones are dropped while the input's last position lies outside.
void onMotion(Point at) {
    StageInput& input = StageInput::current();
    if (input.isButtonDown() || isInPicture(at)) {
        input.mouseMove(at);
    } else if (isInPicture(input.position())) {
        input.mouseMove(at);
        input.mouseLeave();
    }
}

} // namespace

void SdlInput::handle(const SDL_Event& event, WindowSize window) {
    const auto onStage = [window](double x, double y) {
        // The fit maps the stage to the window, so its inverse is needed here.
        return Stage::current().fitTo(window.width, window.height).inverted().transform({x, y});
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: return onMotion(onStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onButton(event.button, onStage(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL: return onWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives a finger's place as a fraction of the window: 0.5 in a window 800 wide is 400.
        return onFinger(event.tfinger,
                        onStage(double{event.tfinger.x} * window.width, double{event.tfinger.y} * window.height));
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_TEXTINPUT: return StageInput::current().textInput(event.text.text);
    default: return;
    }
}

void SdlInput::followFocus() {
    // With a real keyboard text input stays on, or letters typed right after a click on a field would be lost.
    const auto focus = Stage::current().focus();
    const bool wanted = !SDL_HasScreenKeyboardSupport() || (focus && focus->takesText());
    // SDL is called only when the state has to change.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::onButton(const SDL_MouseButtonEvent& event, Point at) {
    StageInput& input = StageInput::current();
    const bool down = event.state == SDL_PRESSED;
    // Only presses are dropped on the bars. A release there must still get through, or a drag that
    // ends outside would leave the button down.
    if (down && !isInPicture(at))
        return;
    if (event.button == SDL_BUTTON_RIGHT && down) {
        input.rightClick(at);
    } else if (event.button == SDL_BUTTON_LEFT && down) {
        input.mouseDown(at);
    } else if (event.button == SDL_BUTTON_LEFT && input.isButtonDown()) {
        // A release counts only if its press reached the stage. The leave was held back during the
        // drag, so it follows now if the pointer ended outside.
        input.mouseUp(at);
        if (!isInPicture(at))
            input.mouseLeave();
    }
}

void SdlInput::onWheel(const SDL_MouseWheelEvent& event) {
    // A scroll of 0.25 notches adds 0.75 lines and sends nothing; the next makes 1.5, sends 1 and
    // keeps 0.5.
    wheelRest += event.preciseY * LINES_PER_NOTCH;
    if (const int lines = toInt32(wheelRest); lines != 0) {
        wheelRest -= lines;
        StageInput::current().mouseWheel(lines);
    }
}

void SdlInput::onFinger(const SDL_TouchFingerEvent& event, Point at) {
    StageInput& input = StageInput::current();
    // Touch pads are not direct devices, so their contacts start no touch here. Once begun, a
    // touch is followed anywhere, also over the bars.
    if (event.type == SDL_FINGERDOWN && !finger && isInPicture(at) &&
        SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        finger = event.fingerId;
        input.touchBegin(at);
    } else if (event.type == SDL_FINGERMOTION && finger == event.fingerId) {
        input.touchMove(at);
    } else if (event.type == SDL_FINGERUP && finger == event.fingerId) {
        // Forgotten before the call, so whatever `touchEnd` sets off finds no finger held.
        finger.reset();
        input.touchEnd(at);
    }
}

void SdlInput::onKey(const SDL_KeyboardEvent& event) {
    StageInput& input = StageInput::current();
    // Set before the key code is checked, so that a key without a code still updates them.
    input.setModifiers(modifiersOf(event.keysym.mod));
    const int keyCode = keyCodeOf(event.keysym);
    if (keyCode == 0)
        return;
    if (event.state == SDL_RELEASED)
        input.keyUp(keyCode, charCodeOf(event.keysym));
    else if (input.keyDown(keyCode, charCodeOf(event.keysym)) && keyCode == Key::BACK && SDL_HasScreenKeyboardSupport())
        // A phone leaves an application that has no use for the back key.
        Host::current().quit();
}

} // namespace ks::inline platform
