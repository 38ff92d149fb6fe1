#pragma once

#include "engine/inputs/Input.h"

#include <array>
#include <string_view>

namespace ks::engine {

/// The questions that game code asks of a keyboard. This base has no device, and answers no to all of them.
class KeyboardInput : public Input {
public:
    /// The key codes for up, left, down and right.
    using DirectionKeys = std::array<int, 4>;

    static constexpr std::string_view QWERTY = "qwerty";
    static constexpr std::string_view AZERTY = "azerty";
    static constexpr DirectionKeys WASD{'W', 'A', 'S', 'D'};
    static constexpr DirectionKeys ZQSD{'Z', 'Q', 'S', 'D'};

    virtual bool isDown(int /*keyCode*/) const { return false; }
    virtual bool isUp(int /*keyCode*/) const { return false; }
    // These are true once for each press or release.
    virtual bool isDownOnce(int /*keyCode*/) { return false; }
    virtual bool isUpOnce(int /*keyCode*/) { return false; }
};

} // namespace ks::engine
