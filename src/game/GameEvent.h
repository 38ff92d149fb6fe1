#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <any>
#include <string>

namespace ks::game {

/// How a screen or dialog talks to whoever made it: it dispatches one of these on itself.
///
///     dispatchEvent(GameEvent(GameEvent::LEVEL, Value::record({{"levelName", name}})));
class GameEvent : public Event {
public:
    using Type = EventType<GameEvent>;

    static constexpr Type VINTARA{"gameEvent_vintara"};
    static constexpr Type WAKE{"gameEvent_wake"};
    static constexpr Type GAME{"gameEvent_game"};
    static constexpr Type PLAY{"gameEvent_play"};
    static constexpr Type LEVEL{"gameEvent_level"};
    static constexpr Type LEVEL_UP{"gameEvent_levelUp"};
    static constexpr Type COMPLETE{"gameEvent_complete"};
    static constexpr Type GAME_OVER{"gameEvent_gameOver"};
    static constexpr Type WIN{"gameEvent_win"};
    static constexpr Type LOSE{"gameEvent_lose"};
    static constexpr Type MENU{"gameEvent_menu"};
    static constexpr Type QUIT{"gameEvent_quit"};
    static constexpr Type PAUSE{"gameEvent_pause"};
    static constexpr Type RESUME{"gameEvent_resume"};
    static constexpr Type RESET{"gameEvent_reset"};
    static constexpr Type START{"gameEvent_start"};
    static constexpr Type STOP{"gameEvent_stop"};
    static constexpr Type SKIP{"gameEvent_skip"};
    static constexpr Type EDIT{"gameEvent_edit"};
    static constexpr Type TEST{"gameEvent_test"};
    static constexpr Type CONTINUE{"gameEvent_continue"};
    static constexpr Type NEW{"gameEvent_new"};
    static constexpr Type CHECKPOINT{"gameEvent_checkpoint"};
    static constexpr Type SPECIAL{"gameEvent_special"};
    static constexpr Type SAVE{"gameEvent_save"};
    static constexpr Type DONE{"gameEvent_done"};
    static constexpr Type BACK{"gameEvent_back"};
    static constexpr Type EXIT{"gameEvent_exit"};
    static constexpr Type INFO{"gameEvent_info"};
    static constexpr Type LOGIN{"gameEvent_login"};
    static constexpr Type LOGOUT{"gameEvent_logout"};
    static constexpr Type SELECT{"gameEvent_select"};
    static constexpr Type CUTSCENE{"gameEvent_cutscene"};
    /// Classic game 1 only.
    static constexpr Type LEVEL_COMPLETE{"gameEvent_levelComplete"};
    static constexpr Type MAIN_MENU{"gameEvent_mainMenu"};

    /// Parameters that count as false become an empty record.
    explicit GameEvent(std::string_view type, Value params = {}, std::any payload = {});

    std::unique_ptr<Event> clone() const override { return cloneOf(*this); }
    std::string toString() const;

    /// The payload if it is of exactly that type, else null.
    template <class T>
    const T* payloadAs() const {
        return std::any_cast<T>(&payload);
    }

    /// Shared with the sender and with clones.
    Value params;
    /// What is not plain data: the `bundle` of a test play, the `shareData` of a shared castle.
    std::any payload;
};

} // namespace ks::game
