#pragma once

#include "game/ButtonLatch.h"
#include "platform/core/Geometry.h"
#include "platform/core/Runtime.h"
#include "platform/display/Key.h"

#include <array>
#include <string>
#include <string_view>

namespace ks::inline platform {
class Stage;
}

namespace ks::game {

/// Turns the stage's key and mouse events into state that a game polls. The shell's belongs to the `Runtime`; each
/// edition of classic game 2 has another in its context.
class GameInput : public Object {
public:
    enum class Edition { Main, Game2 };

    /// Up, left, down and right.
    using DirectionKeys = std::array<int, 4>;
    static constexpr DirectionKeys WASD{'W', 'A', 'S', 'D'};
    static constexpr DirectionKeys ZQSD{'Z', 'Q', 'S', 'D'};
    static constexpr DirectionKeys NONE{};
    static constexpr std::string_view QWERTY = "qwerty";
    static constexpr std::string_view AZERTY = "azerty";

    /// The code of the key with that character on it, unshifted; 0 where there is none.
    static constexpr int toKeyCode(char character) {
        if (character >= 'a' && character <= 'z')
            return character - 'a' + 'A';
        if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9'))
            return character;
        if (const auto index = std::string_view(";=,-./`").find(character); index != std::string_view::npos)
            return Key::SEMICOLON + static_cast<int>(index);
        const auto index = std::string_view("[\\]'").find(character);
        return index == std::string_view::npos ? 0 : Key::LEFT_BRACKET + static_cast<int>(index);
    }
    static constexpr int toKeyCode(std::string_view text) { return text.empty() ? 0 : toKeyCode(text.front()); }

    static GameInput& main() { return service<GameInput>(); }

    /// Game 2 has no layout, and so no letter keys for the directions, until `init` or `setKeyboardLayout`.
    explicit GameInput(Edition edition = Edition::Main);

    /// Starts listening and gives the stage the focus. With `refocus` the stage takes back any focus that is lost.
    /// Only game 2 applies the layout.
    void init(Stage& stage, bool refocus = true, bool sampleMouse = false, std::string_view layout = QWERTY);
    /// Stops listening and drops the callbacks, until the next `init`. Game 2's also clears the input when it was not
    /// listening, and leaves it enabled as it was.
    void release();
    void clearInput();
    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    bool isKeyDown(int code) const { return answers(code) && keys[code].isDown(); }
    bool isKeyDownOnce(int code) { return answers(code) && keys[code].downOnce(); }
    bool isKeyUpOnce(int code) { return answers(code) && keys[code].upOnce(); }

    bool upKey() const { return isKeyDown(Key::UP) || isKeyDown(altKeys[0]); }
    bool leftKey() const { return isKeyDown(Key::LEFT) || isKeyDown(altKeys[1]); }
    bool downKey() const { return isKeyDown(Key::DOWN) || isKeyDown(altKeys[2]); }
    bool rightKey() const { return isKeyDown(Key::RIGHT) || isKeyDown(altKeys[3]); }
    bool upKeyOnce() { return isKeyDownOnce(Key::UP) || isKeyDownOnce(altKeys[0]); }
    bool leftKeyOnce() { return isKeyDownOnce(Key::LEFT) || isKeyDownOnce(altKeys[1]); }
    bool downKeyOnce() { return isKeyDownOnce(Key::DOWN) || isKeyDownOnce(altKeys[2]); }
    bool rightKeyOnce() { return isKeyDownOnce(Key::RIGHT) || isKeyDownOnce(altKeys[3]); }
    bool spaceKey() const { return isKeyDown(Key::SPACE); }
    bool spaceKeyOnce() { return isKeyDownOnce(Key::SPACE); }
    bool shiftKey() const { return isKeyDown(Key::SHIFT); }
    bool shiftKeyDownOnce() { return isKeyDownOnce(Key::SHIFT); }
    bool shiftKeyUpOnce() { return isKeyUpOnce(Key::SHIFT); }
    bool ctrlKey() const { return isKeyDown(Key::CONTROL); }
    bool ctrlKeyDownOnce() { return isKeyDownOnce(Key::CONTROL); }
    bool ctrlKeyUpOnce() { return isKeyUpOnce(Key::CONTROL); }
    /// Classic game 2's names for the down-once latches of the two modifiers.
    bool shiftKeyOnce() { return shiftKeyDownOnce(); }
    bool ctrlKeyOnce() { return ctrlKeyDownOnce(); }

    /// Whichever key's event came last.
    bool keyDown() const { return anyKey.isDown(); }
    bool keyDownOnce() { return anyKey.downOnce(); }
    bool keyUpOnce() { return anyKey.upOnce(); }
    bool mouseDown() const { return button.isDown(); }
    bool mouseDownOnce() { return button.downOnce(); }
    bool mouseUpOnce() { return button.upOnce(); }

    /// Known only while the mouse is sampled. The velocity is in units a sample.
    Point mousePos() const { return position; }
    Point mouseVel() const { return velocity; }
    double mouseX() const { return position.x; }
    double mouseY() const { return position.y; }
    double mouseVelX() const { return velocity.x; }
    double mouseVelY() const { return velocity.y; }

    /// The letter keys that work beside the arrows. An unknown layout leaves them as they are.
    void setKeyboardLayout(std::string_view name, bool applyKeys = true);
    const std::string& keyboardLayout() const { return layoutName; }
    void setAltDirKeys(int up, int left, int down, int right) { altKeys = {up, left, down, right}; }
    void setAltDirKeysList(DirectionKeys list) { altKeys = list; }

    /// Called whether or not input is enabled.
    void setOffScreenClickCallback(const Callback<>& offScreen, const Callback<>& onScreen = {});
    void setMouseWheelChangedCallback(const Callback<int>& callback) { callbacks.wheel = callback; }
    void setScreenResizeCallback(const Callback<Stage&>& callback) { callbacks.resize = callback; }

protected:
    void tearDown() override { release(); }

private:
    static constexpr int KEY_COUNT = 256;

    struct Callbacks {
        Callback<int> wheel;
        Callback<> offScreen;
        Callback<> onScreen;
        Callback<Stage&> resize;
    };

    bool answers(int code) const { return (isEnabled || edition == Edition::Game2) && code >= 0 && code < KEY_COUNT; }
    void listenTo(Stage& stage);
    void recordKey(int code, void (ButtonLatch::*change)());
    void record(ButtonLatch& latch, void (ButtonLatch::*change)()) const;
    void sample(Point pointer);

    Edition edition;
    /// Owns the listeners and the timer of one `init`, so that dropping it ends them all.
    std::shared_ptr<Object> session;
    bool isEnabled = false;
    std::array<ButtonLatch, KEY_COUNT> keys;
    ButtonLatch anyKey;
    ButtonLatch button;
    Point position;
    Point previousSample;
    Point velocity;
    std::string layoutName{QWERTY};
    DirectionKeys altKeys = WASD;
    Callbacks callbacks;
};

} // namespace ks::game
