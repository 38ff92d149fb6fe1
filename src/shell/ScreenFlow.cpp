#include "shell/ScreenFlow.h"

#include "common/Global.h"
#include "shell/states/EditorStates.h"
#include "shell/states/GameState.h"
#include "shell/states/IntroStates.h"
#include "shell/states/MapState.h"
#include "shell/states/MenuState.h"
#include "shell/states/SharesState.h"
#include "shell/states/StoryStates.h"

namespace ks::shell {

using common::Global;

template <class State>
void ScreenFlow::add(const char* key) {
    const std::shared_ptr<ScreenState> state = states.emplace_back(make<State>(shell));
    fsm.addState(key, {.onStart = Callback<>{state, &ScreenState::start},
                       .onUpdate = Callback<>{state, &ScreenState::update},
                       .onComplete = Callback<>{state, &ScreenState::complete}});
}

void ScreenFlow::addStates() {
    add<PreloaderState>(ScreenKey::PRELOADER);
    add<PublisherIntroState>(ScreenKey::PUBLISHER_INTRO);
    add<DeveloperLogoState>(ScreenKey::DEVELOPER_LOGO);
    add<MenuState>(ScreenKey::MENU);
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

void ScreenFlow::playLevel(std::shared_ptr<common::Level> level) {
    curLevel = std::move(level);
    Global::setLevelVizorFactor(curLevel.get());
    changeTo(ScreenKey::GAME);
}

void ScreenFlow::playCutscene(std::string name, const char* then) {
    Global::cutsceneToPlay() = std::move(name);
    Global::afterCutsceneState() = then;
    changeTo(ScreenKey::CUTSCENE);
}

void ScreenFlow::forgetCastles() {
    curLevel = nullptr;
    editorBundle = nullptr;
    shareBundle = nullptr;
}

} // namespace ks::shell
