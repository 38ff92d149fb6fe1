#pragma once

#include "engine/dynamics/Bundle.h"
#include "shell/ScreenKeys.h"
#include "utils/states/FSM.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ks::common {
class Level;
class MapData;
} // namespace ks::common

namespace ks::shell {

class Main;
class MenuState;
class ScreenState;

/// Which screen is showing, and what one screen leaves for the next. A member of `Main`.
class ScreenFlow {
public:
    explicit ScreenFlow(Main& shell) : shell(shell) {}

    void addStates();
    /// The hub and the map editor, which the shipped game cannot reach.
    void addUnreleasedStates();

    /// Ends the current screen at once; the next one is built on the next frame.
    void changeTo(const char* key) { fsm.changeState(key); }
    bool isIn(std::string_view key) const { return fsm.curState() == key; }
    /// Whether the screen, or the one coming during a change, is one of Wandrel's own: not the title while Wandrel's
    /// slot chooser is closed, nor an intro before it, nor a classic game, which leaves no state current.
    bool showsWandrel() const;

    void playLevel(std::shared_ptr<common::Level> level);
    void playCutscene(std::string name, const char* then);
    void forgetCastles();

    utils::FSM fsm;

    std::shared_ptr<common::Level> curLevel;
    std::shared_ptr<common::MapData> curMap;
    /// The castle on its way between the editor and its test play.
    engine::BundlePtr editorBundle;
    engine::BundlePtr shareBundle;

private:
    template <class State>
    std::shared_ptr<State> add(const char* key);

    Main& shell;
    std::vector<std::shared_ptr<ScreenState>> states;
    std::shared_ptr<MenuState> menu;
};

} // namespace ks::shell
