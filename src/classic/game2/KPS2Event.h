#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::game2 {

/// What comes with a `KPS2Event`. Each type of event fills in only the members that concern it.
struct KPS2Params {
    std::string dizeroName;
    /// The text form of a `DizeroCode`.
    std::string dizeroCode;
    int shots = 0;
    unsigned gold = 0;
    unsigned day = 0;
    bool newGame = false;
    /// A castle's place in the campaign.
    unsigned province = 0, dizero = 0;
    std::string shareID;
    std::shared_ptr<BitmapData> thumbnail;
    /// The codes of all the builder's castles.
    std::vector<std::string> savedDizeros;
};

/// A screen's request or report to the module's root. Screens dispatch it on themselves.
class KPS2Event : public Event {
public:
    static constexpr EventType<KPS2Event> GOTO_MAIN_MENU{"kps2Event_mainMenu"};
    /// From the menu, with whether it is for a new game.
    static constexpr EventType<KPS2Event> GOTO_MAP{"kps2Event_map"};
    static constexpr EventType<KPS2Event> GOTO_SHARE{"kps2Event_share"};
    /// From the viewer, with the castle's name and code.
    static constexpr EventType<KPS2Event> GOTO_EDITOR{"kps2Event_editor"};
    static constexpr EventType<KPS2Event> GOTO_UNDEAD{"kps2Event_undead"};
    static constexpr EventType<KPS2Event> GOTO_ACHIEVEMENTS{"kps2Event_achievements"};
    /// From the map with the castle's place; otherwise with its name and code, and from the browser its share id.
    static constexpr EventType<KPS2Event> GOTO_GAME{"kps2Event_game"};
    /// To the viewer, with the castle's name and code.
    static constexpr EventType<KPS2Event> GOTO_TEST{"kps2Event_test"};
    /// With the castle's name and code.
    static constexpr EventType<KPS2Event> GOTO_BACK{"kps2Event_back"};
    static constexpr EventType<KPS2Event> RESTART{"kps2Event_restart"};

    static constexpr EventType<KPS2Event> GAME_START{"kps2Event_gameStart"};
    /// The opening is over; the root answers with `play`.
    static constexpr EventType<KPS2Event> GAME_STARTED{"kps2Event_gameStarted"};
    static constexpr EventType<KPS2Event> GAME_PLAY{"kps2Event_gamePlay"};
    /// From a castle with the shots, which are 0 if it fell by itself; from the undead mode with the gold and the day.
    static constexpr EventType<KPS2Event> GAME_COMPLETE{"kps2Event_gameComplete"};
    static constexpr EventType<KPS2Event> GAME_OVER{"kps2Event_gameOver"};

    /// With the castle's name, code and thumbnail.
    static constexpr EventType<KPS2Event> SHARE_DIZERO{"kps2Event_shareDizero"};
    /// With the saved castles.
    static constexpr EventType<KPS2Event> SAVE_DIZERO{"kps2Event_saveDizero"};

    explicit KPS2Event(std::string_view type, KPS2Params params = {}) : Event(type), params(std::move(params)) {}

    std::unique_ptr<Event> clone() const override { return cloneOf(*this); }

    KPS2Params params;
};

} // namespace ks::classic::game2
