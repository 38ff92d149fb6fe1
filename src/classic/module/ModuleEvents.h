#pragma once

#include "platform/core/Event.h"

namespace ks::classic {

/// The events on the stage between the shell and any classic module. Those addressed to or from one edition are in
/// its `ModuleEdition`.
struct ModuleEvents {
    /// To the shell, which answers with `GAME_QUALITY` before the dispatch returns.
    static constexpr EventType<Event> GET_GAME_QUALITY{"GETGAMEQUALITY"};
    /// To the modules: "HIGH", "MED" or "LOW".
    static constexpr EventType<TextEvent> GAME_QUALITY{"GAMEQUALITY"};
    /// To the shell: an achievement's name, a comma and its value.
    static constexpr EventType<TextEvent> MEDAL_DATA{"MedalDataEvent"};
    /// To the shell, from an edition off the stage, whose own pop-ups nobody would see until its next visit: what the
    /// player is to be told of its saves, in words that name it. The shell tells it wherever the player is.
    static constexpr EventType<TextEvent> SAVES_NOTICE{"KPS_SAVES_NOTICE"};
    /// To the shell, after a level. It has no effect.
    static constexpr EventType<Event> AD_START{"KPS_AD_START"};
};

} // namespace ks::classic
