#pragma once

#include "engine/inputs/KeyboardInput.h"
#include "game/ButtonLatch.h"
#include "platform/display/InputEvents.h"

#include <string>

namespace ks::inline platform {
class Stage;
}

namespace ks::engine {

/// The keyboard of a `StageKernel`. Its states change in the stage's events, so they hold while the kernel is paused.
class StageKeyboardInput : public KeyboardInput {
public:
    /// The code of the key that types the text's first character, or 0.
    static int toKeyCode(std::string_view text);

    void init(Kernel& kernel) override;
    void reset() override;

    // All false while the input is inactive, and for a code outside 0 to 255.
    bool isDown(int keyCode) const override { return answersFor(keyCode) && _keys[keyCode].isDown(); }
    bool isUp(int keyCode) const override { return answersFor(keyCode) && !_keys[keyCode].isDown(); }
    bool isDownOnce(int keyCode) override { return answersFor(keyCode) && _keys[keyCode].downOnce(); }
    bool isUpOnce(int keyCode) override { return answersFor(keyCode) && _keys[keyCode].upOnce(); }

    // Any key.
    bool keyDown() const { return _anyKey.isDown(); }
    bool keyDownOnce() { return _anyKey.downOnce(); }
    bool keyUpOnce() { return _anyKey.upOnce(); }

    // An arrow key, or the direction key that goes with it.
    bool upKey() const { return isDown(Key::UP) || isDown(_directionKeys[0]); }
    bool leftKey() const { return isDown(Key::LEFT) || isDown(_directionKeys[1]); }
    bool downKey() const { return isDown(Key::DOWN) || isDown(_directionKeys[2]); }
    bool rightKey() const { return isDown(Key::RIGHT) || isDown(_directionKeys[3]); }
    bool upKeyOnce() { return isDownOnce(Key::UP) || isDownOnce(_directionKeys[0]); }
    bool leftKeyOnce() { return isDownOnce(Key::LEFT) || isDownOnce(_directionKeys[1]); }
    bool downKeyOnce() { return isDownOnce(Key::DOWN) || isDownOnce(_directionKeys[2]); }
    bool rightKeyOnce() { return isDownOnce(Key::RIGHT) || isDownOnce(_directionKeys[3]); }

    bool spaceKey() const { return isDown(Key::SPACE); }
    bool spaceKeyOnce() { return isDownOnce(Key::SPACE); }
    bool shiftKey() const { return isDown(Key::SHIFT); }
    bool shiftKeyDownOnce() { return isDownOnce(Key::SHIFT); }
    bool shiftKeyUpOnce() { return isUpOnce(Key::SHIFT); }
    bool ctrlKey() const { return isDown(Key::CONTROL); }
    bool ctrlKeyDownOnce() { return isDownOnce(Key::CONTROL); }
    bool ctrlKeyUpOnce() { return isUpOnce(Key::CONTROL); }

    const std::string& keyboardLayout() const { return _layout; }
    void setKeyboardLayout(std::string_view layout, bool setDirectionKeys = true);
    void setAltDirKeys(int up, int left, int down, int right) { _directionKeys = {up, left, down, right}; }
    void setAltDirKeysList(const DirectionKeys& keys) { _directionKeys = keys; }

    /// Gives the keyboard back to the stage whenever something else takes it.
    bool keepFocus = true;

private:
    static constexpr int KEY_COUNT = 256;

    static bool isTracked(int keyCode) { return keyCode >= 0 && keyCode < KEY_COUNT; }
    bool answersFor(int keyCode) const { return isActive() && isTracked(keyCode); }

    void onKey(const KeyboardEvent& event);
    void onFocusMoved();

    std::array<game::ButtonLatch, KEY_COUNT> _keys;
    game::ButtonLatch _anyKey;
    DirectionKeys _directionKeys = WASD;
    std::string _layout;
    WeakRef<Stage> _stage;
};

} // namespace ks::engine
