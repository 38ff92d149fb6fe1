/*
 * Each state here shows one screen on `start`, ties that screen's event to the next state, and on
 * `complete` fades its tune unless the next state is listed as keeping it. Cutscenes read their
 * name and their successor from `Global`.
 */
#include "shell/states/StoryStates.h"

#include "common/Global.h"
#include "screens/Cutscene.h"
#include "screens/EndGameScreen.h"
#include "screens/KingdomScreen.h"
#include "shell/Music.h"
#include "shell/ScreenFlow.h"

namespace ks::shell {

using common::Global;

void CutsceneState::start() {
    const auto player = show(make<screens::Cutscene>());
    on(GameEvent::DONE, {this, &CutsceneState::goOn});
    std::string& name = Global::cutsceneToPlay();
    // `name` refers to the global itself, so the fallback is stored there too and `endMusic` later
    // fades the same tune.
    if (name.empty())
        name = INTRO;
    player->show(name);
    Global::cutscenesPlayed().putBool(name, true);
    Music::playOnce(Music::ofCutscene(name));
}

void CutsceneState::goOn() {
    // A copy, because `complete` clears the global and `changeTo` gets a bare pointer into the
    // string.
    const std::string next = Global::afterCutsceneState();
    flow.changeTo(next.empty() ? ScreenKey::MAP : next.c_str());
}

void CutsceneState::complete() {
    ScreenState::complete();
    // `endMusic` empties the global name, so running it before another cutscene would turn that
    // one into the intro.
    if (!nextIsOneOf({ScreenKey::GAME, ScreenKey::CUTSCENE}))
        endMusic();
    Global::afterCutsceneState().clear();
    Global::save(true);
}

void CutsceneState::endMusic() {
    Music::fadeOut(Music::ofCutscene(std::exchange(Global::cutsceneToPlay(), {})));
}

void EndState::start() {
    Music::loop(Music::MENU);
    show(make<screens::EndGameScreen>());
    changeOn(GameEvent::CONTINUE, ScreenKey::MAP);
}

void EndState::complete() {
    ScreenState::complete();
    if (!nextIsOneOf({ScreenKey::GAME, ScreenKey::MENU, ScreenKey::END}))
        Music::fadeOut(Music::MENU);
}

void KingdomState::start() {
    show(make<screens::KingdomScreen>());
    changeOn(GameEvent::DONE, ScreenKey::MAP);
    Music::loop(Music::MAP);
}

void KingdomState::complete() {
    ScreenState::complete();
    if (!nextIsOneOf({ScreenKey::GAME, ScreenKey::KINGDOM, ScreenKey::MAP}))
        Music::fadeOut(Music::MAP);
}

} // namespace ks::shell
