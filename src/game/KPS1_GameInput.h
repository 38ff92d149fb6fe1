#pragma once

#include "game/GameInput.h"

#include <set>

namespace ks::inline platform {
class EventDispatcher;
}

namespace ks::game {

/// Which keys are held, for classic game 1. Owned by the edition's context.
class KPS1_GameInput : public Object {
public:
    /// The base edition knows only letters and digits; the expansion uses `GameInput::toKeyCode`.
    static constexpr int toKeyCode(std::string_view text) {
        const int code = GameInput::toKeyCode(text);
        return code <= 'Z' ? code : 0;
    }

    void init(EventDispatcher& target);
    /// Stops listening. Every key is then up.
    void release();

    bool keyIsDown(int code) const { return held.contains(code); }
    bool upKey() const { return keyIsDown(Key::UP) || keyIsDown('W'); }
    bool downKey() const { return keyIsDown(Key::DOWN) || keyIsDown('S'); }
    bool leftKey() const { return keyIsDown(Key::LEFT) || keyIsDown('A'); }
    bool rightKey() const { return keyIsDown(Key::RIGHT) || keyIsDown('D'); }
    bool spaceKey() const { return keyIsDown(Key::SPACE); }
    bool pauseKey() const { return keyIsDown(Key::ESCAPE) || keyIsDown('P'); }
    bool mouseIsDown() const { return buttonDown; }
    /// Whether the last key event was a press, or the mouse button is down.
    bool anyKey() const { return lastKeyDown || buttonDown; }

protected:
    void tearDown() override { release(); }

private:
    /// Owns the listeners of one `init`.
    std::shared_ptr<Object> session;
    std::set<int> held;
    bool lastKeyDown = false;
    bool buttonDown = false;
};

} // namespace ks::game
