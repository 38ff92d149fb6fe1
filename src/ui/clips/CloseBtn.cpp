/*
 * Tints the button's graphic as the pointer enters, presses, releases and leaves. Each event
 * replaces the whole tint, so the latest one decides the look.
 */
#include "ui/clips/CloseBtn.h"

namespace ks::ui {

void CloseBtn::setUp() {
    MovieClip::setUp();
    setButtonMode(true);
    constexpr ColorTransform LIT = ColorTransform::tint(0xFFFFFF, 0.18);
    constexpr ColorTransform PRESSED = ColorTransform::tint(0x000000, 0.14);
    const auto showOn = [this](auto type, ColorTransform look) {
        addEventListener(type, {this, [this, look] { child("graphic_mc")->setColorTransform(look); }});
    };
    showOn(MouseEvent::ROLL_OVER, LIT);
    showOn(MouseEvent::MOUSE_UP, LIT);
    showOn(MouseEvent::MOUSE_DOWN, PRESSED);
    showOn(MouseEvent::ROLL_OUT, {});
    // A button removed under the pointer may get no roll-out, and would come back still tinted.
    showOn(Event::REMOVED_FROM_STAGE, {});
}

} // namespace ks::ui
