/*
 * Registers the shell's screen states with the state machine and carries what one screen leaves
 * for the next. `add` makes a state, keeps it in `states` and hands its callbacks to `fsm`.
 * `playLevel` and `playCutscene` store what the coming screen will read and only then change the
 * state, since the change ends the current screen at once.
 */
#include "shell/ScreenFlow.h"

#include "common/Global.h"
#include "shell/states/EditorStates.h"
#include "shell/states/GameState.h"
#include "shell/states/IntroStates.h"
#include "shell/states/MapState.h"
#include "shell/states/MenuState.h"
#include "shell/states/SharesState.h"
#include "shell/states/StoryStates.h"

#include <algorithm>

namespace ks::shell {

using common::Global;

template <class State>
std::shared_ptr<State> ScreenFlow::add(const char* key) {
    const auto state = make<State>(shell);
    states.push_back(state);
    fsm.addState(key, {.onStart = Callback<>{state, &ScreenState::start},
                       .onUpdate = Callback<>{state, &ScreenState::update},
                       .onComplete = Callback<>{state, &ScreenState::complete}});
    return state;
}

void ScreenFlow::addStates() {
    add<PreloaderState>(ScreenKey::PRELOADER);
    add<PublisherIntroState>(ScreenKey::PUBLISHER_INTRO);
    add<DeveloperLogoState>(ScreenKey::DEVELOPER_LOGO);
    menu = add<MenuState>(ScreenKey::MENU);
    add<GameState>(ScreenKey::GAME);
    add<EndState>(ScreenKey::END);
    add<CutsceneState>(ScreenKey::CUTSCENE);
    add<KingdomState>(ScreenKey::KINGDOM);
    add<MapState>(ScreenKey::MAP);
    add<LevelEditorState>(ScreenKey::EDITOR);
}

void ScreenFlow::addUnreleasedStates() {
    add<SharesState>(ScreenKey::SHARES);
    add<MapEditorState>(ScreenKey::MAP_EDITOR);
}

bool ScreenFlow::showsWandrel() const {
    constexpr const char* ELSEWHERE[] = {ScreenKey::PRELOADER, ScreenKey::PUBLISHER_INTRO, ScreenKey::DEVELOPER_LOGO,
                                         ScreenKey::CLASSIC_GAME};
    // Between two states nothing is current, so the coming key decides: none current and "game"
    // next gives true.
    const std::string& key = fsm.curState().empty() ? fsm.nextState() : fsm.curState();
    if (key == ScreenKey::MENU)
        return menu->showsSlots();
    return !key.empty() && std::ranges::find(ELSEWHERE, key) == std::end(ELSEWHERE);
}

void ScreenFlow::playLevel(std::shared_ptr<common::Level> level) {
    curLevel = std::move(level);
    // `level` has been moved from, so the pointer is read from `curLevel`. It may be null: the
    // menu passes null before the starting level was played, and `GameState` then chooses it.
    Global::setLevelVizorFactor(curLevel.get());
    changeTo(ScreenKey::GAME);
}

void ScreenFlow::playCutscene(std::string name, const char* then) {
    Global::cutsceneToPlay() = std::move(name);
    Global::afterCutsceneState() = then;
    changeTo(ScreenKey::CUTSCENE);
}

// Leaves `curMap` alone, which the menu clears for itself. `GameState::loadLevel` takes `curLevel`
// before the bundles, so a level left behind would hide a castle.
void ScreenFlow::forgetCastles() {
    curLevel = nullptr;
    editorBundle = nullptr;
    shareBundle = nullptr;
}

} // namespace ks::shell
