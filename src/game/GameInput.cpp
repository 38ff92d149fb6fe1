/*
 * Keeps latches for the keys and the mouse button, which stage events change and the game's
 * queries read and use up. `init` opens a session that holds the listeners and the sampling timer,
 * and `release` ends it. Events reach the latches only while input is enabled, and each call of
 * `setEnabled` clears them.
 */
#include "game/GameInput.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace ks::game {
namespace {

// The velocity is the travel between two samples, so another period would change its scale.
constexpr Millis SAMPLE_PERIOD = 1;

} // namespace

GameInput::GameInput(Edition edition) : edition(edition) {
    if (edition == Edition::Game2) {
        layoutName.clear();
        altKeys = NONE;
    }
}

void GameInput::init(Stage& stage, bool refocus, bool sampleMouse, std::string_view layout) {
    // Ends an earlier session first, so that a second `init` does not record each event twice.
    release();
    if (edition == Edition::Game2)
        setKeyboardLayout(layout);
    // Must exist before `listenTo`, which ties every listener to it.
    session = make<Object>();
    listenTo(stage);
    stage.setFocus(nullptr);
    if (refocus) {
        stage.addEventListener(FocusEvent::FOCUS_OUT, {session, [this, &stage] {
                                                           if (isEnabled)
                                                               stage.setFocus(nullptr);
                                                       }});
    }
    if (sampleMouse)
        Runtime::current().setInterval(SAMPLE_PERIOD,
                                       {session, [this] { sample(Stage::current().pointerPosition()); }});
    setEnabled(true);
}

void GameInput::release() {
    if (!session) {
        if (edition == Edition::Game2)
            clearInput();
        return;
    }
    destroyAndReset(session);
    callbacks = {};
    // Clears the input in either edition; the main one also ends up disabled.
    setEnabled(isEnabled && edition == Edition::Game2);
}

void GameInput::clearInput() {
    keys.fill({});
    anyKey = button = {};
    position = {};
}

// Clears even when the state stays the same, so a key held across the call reads as up until its
// next press event.
void GameInput::setEnabled(bool enabled) {
    isEnabled = enabled;
    clearInput();
}

void GameInput::setKeyboardLayout(std::string_view name, bool applyKeys) {
    // The name is stored even when it is unknown or the keys are not applied.
    layoutName = name;
    if (applyKeys && (name == QWERTY || name == AZERTY))
        altKeys = name == QWERTY ? WASD : ZQSD;
}

void GameInput::setOffScreenClickCallback(const Callback<>& offScreen, const Callback<>& onScreen) {
    callbacks.offScreen = offScreen;
    callbacks.onScreen = onScreen;
}

void GameInput::listenTo(Stage& stage) {
    const auto listen = [&](auto type, auto listener) { stage.addEventListener(type, {session, listener}); };
    listen(KeyboardEvent::KEY_DOWN, [this](KeyboardEvent& event) { recordKey(event.keyCode, &ButtonLatch::press); });
    listen(KeyboardEvent::KEY_UP, [this](KeyboardEvent& event) { recordKey(event.keyCode, &ButtonLatch::release); });
    listen(MouseEvent::MOUSE_DOWN, [this] { record(button, &ButtonLatch::press); });
    listen(MouseEvent::MOUSE_UP, [this] { record(button, &ButtonLatch::release); });
    listen(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& event) { callbacks.wheel(event.delta); });
    // The callback is looked up when the event comes, so one set after `init` is still called.
    listen(Event::DEACTIVATE, [this] { callbacks.offScreen(); });
    listen(Event::ACTIVATE, [this] { callbacks.onScreen(); });
    listen(Event::RESIZE, [this, &stage] { callbacks.resize(stage); });
}

void GameInput::recordKey(int code, void (ButtonLatch::*change)()) {
    // Counts codes outside the table too: 300 presses `anyKey` but no entry of `keys`, which
    // `answers` guards.
    record(anyKey, change);
    if (answers(code))
        record(keys[code], change);
}

void GameInput::record(ButtonLatch& latch, void (ButtonLatch::*change)()) const {
    // Needed beside `answers`, which lets game 2 through while it is disabled.
    if (isEnabled)
        (latch.*change)();
}

void GameInput::sample(Point pointer) {
    if (!isEnabled)
        return;
    position = pointer;
    // The exchange stores the new point and gives back the old: from (10, 5) to (13, 9) the
    // velocity is (3, 4).
    velocity = pointer - std::exchange(previousSample, pointer);
}

} // namespace ks::game
