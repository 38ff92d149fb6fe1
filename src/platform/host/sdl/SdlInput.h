#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Host.h"
#include "platform/host/sdl/Sdl.h"

#include <optional>

namespace ks::inline platform {

/// Hands SDL's pointer, touch and keyboard events to `StageInput`. Owned by the `SdlHost`.
class SdlInput {
public:
    /// Other kinds of event are passed over.
    void handle(const SDL_Event& event, WindowSize window);
    /// Asks for typed text, and on a phone for the keyboard, while an object that takes it has the focus.
    static void followFocus();

private:
    void onButton(const SDL_MouseButtonEvent& event, Point at);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event, Point at);
    void onKey(const SDL_KeyboardEvent& event);

    /// The games know one pointer, so only the first finger down counts.
    std::optional<SDL_FingerID> finger;
    /// What a touch pad has scrolled that does not yet make a line.
    double wheelRest = 0;
};

} // namespace ks::inline platform
