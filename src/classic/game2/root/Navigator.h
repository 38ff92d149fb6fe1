#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "utils/states/ImmediateFSM.h"

#include <memory>
#include <string>
#include <string_view>

namespace ks::classic::game2 {

class GameContext;
class Popups;

/// The names of the module's states, each of which shows one screen.
namespace AppState {
constexpr std::string_view PRELOADER = "main_preloader", TARVEX_LOGO = "main_tarvexLogo";
constexpr std::string_view PEMBY_LOGO = "main_pembyLogo", BRISKO_LOGO = "main_briskoLogo";
constexpr std::string_view MENU = "main_menu", INTRO = "main_intro", MAP = "main_map", GAME = "main_game";
constexpr std::string_view END = "main_end", SHARE = "main_share", EDITOR = "main_editor", VIEWER = "main_viewer";
constexpr std::string_view UNDEAD_INTRO = "main_undeadIntro", UNDEAD = "main_undead", UNDEAD_END = "main_undeadEnd";
} // namespace AppState

/// The castle that travels between the screens.
struct CurrentDizero {
    std::string dizeroName;
    std::string dizeroCode;
    /// Its place in the campaign, if it is a campaign castle.
    unsigned province = 0, dizero = 0;
};

/// Which screen the module shows, and with which castle. The root owns it, and its flows register the states.
/// A change ends the old state, with its screen and any popup, and starts the new one before it returns.
class Navigator : public Object {
public:
    Navigator(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObjectContainer> container,
              std::shared_ptr<Popups> popups);

    /// `onEnd` runs while the screen still stands.
    void addState(std::string_view name, const Callback<>& onStart, const Callback<>& onEnd = {});
    void changeState(std::string_view name) { fsm.changeState(std::string(name)); }
    void restartState() { fsm.restartCurState(); }
    const std::string& state() const { return fsm.curState(); }
    const std::string& previousState() const { return fsm.prevState(); }
    void update() { fsm.update(); }

    /// Makes it the state's screen, and calls its `update` every frame if it has one.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> next) {
        current = container.lock()->addChild(next);
        if constexpr (requires { next->update(); })
            updateScreen = {next, &T::update};
        return next;
    }
    /// As the owner of a callback, it limits that to this stay in the state.
    const std::shared_ptr<DisplayObject>& screen() const { return current; }
    void closeScreen();

    void turnPage() const;
    /// Turns the page, and leaves the castle behind.
    void leaveFor(std::string_view name);
    void gotoMap();
    void gotoMenu() { leaveFor(AppState::MENU); }
    void gotoEnd() { leaveFor(AppState::END); }

    void setCurDizero(std::string name, std::string code, unsigned province = 0, unsigned dizero = 0);
    void clearCurDizero() { castle = {}; }
    /// Starts the current castle, which is of the campaign exactly when there is no state to go back to.
    void play(std::string_view backState);

    CurrentDizero castle;
    bool isCampaignLevel = false;
    /// Where the level's back button leads; empty for the map.
    std::string gotoBackState;

protected:
    void tearDown() override;

private:
    std::shared_ptr<GameContext> context;
    std::weak_ptr<DisplayObjectContainer> container;
    std::shared_ptr<Popups> popups;
    utils::ImmediateFSM fsm;
    std::shared_ptr<DisplayObject> current;
    Callback<> updateScreen;
};

} // namespace ks::classic::game2
