/*
 * Runs one level from loading to the record of its win. `start` shows the game, listens to it and
 * loads the campaign level, editor castle or shared castle that `flow` holds; `update` drives it
 * each frame. A campaign win sets `winPending`, and `recordWin` clears it as it records the
 * completion. `replay` and `finishLevel` record before they change the state, and `complete`
 * records a win that is still pending.
 */
#include "shell/states/GameState.h"

#include "classic/module/ModuleEvents.h"
#include "common/Analytics.h"
#include "common/Global.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "games/Game.h"
#include "shell/CampaignProgress.h"
#include "shell/Main.h"
#include "shell/Music.h"
#include "shell/states/StoryStates.h"

namespace ks::shell {

using common::Global;
using debug::Debug;

void GameState::start() {
    applyFrameRate();
    game = show(make<games::Game>(flow.fsm.prevState() == ScreenKey::GAME));
    listen();
    // The order matters: the starting level is looked up only when it has not been played and no
    // castle waits, so it cannot take the place of a test play or a share.
    if (Global::playedStartLevel() || flow.editorBundle || flow.shareBundle || chooseStartLevel())
        loadLevel();
}

void GameState::listen() {
    on(GameEvent::START, {this, &GameState::handOverMusic});
    on(GameEvent::RESET, {this, &GameState::restart});
    on(GameEvent::PLAY, {this, &GameState::replay});
    on(GameEvent::LEVEL, {this, &GameState::finishLevel});
    on(GameEvent::WIN, {this, [this] {
                            // Without a campaign level there is nothing to record, and `recordWin`
                            // would dereference null.
                            winPending = flow.curLevel != nullptr;
                            if (flow.curLevel)
                                Global::analytics().levelWin(analyticsIdOf(*flow.curLevel));
                        }});
    on(GameEvent::LOSE, {this, [this] {
                             if (flow.curLevel)
                                 Global::analytics().levelLoss(analyticsIdOf(*flow.curLevel));
                         }});
    changeOn(GameEvent::EXIT, ScreenKey::MAP);
    changeOn(GameEvent::EDIT, ScreenKey::EDITOR);
}

bool GameState::chooseStartLevel() {
    flow.curLevel = levelToPlay(Global::STARTING_LEVEL_NAME);
    Global::playedStartLevel() = flow.curLevel != nullptr;
    return Global::playedStartLevel();
}

void GameState::loadLevel() {
    // `curLevel` goes before the bundles, so whoever sends a castle here must have cleared it, as
    // `forgetCastles` does.
    if (flow.curLevel) {
        Debug::debug("Playing campaign level.");
        game->initFromLevel(flow.curLevel);
        Global::analytics().levelStart(analyticsIdOf(*flow.curLevel));
    } else if (flow.editorBundle) {
        Debug::debug("Playing editor level.");
        game->fromEditor = true;
        game->initFromBundle(*flow.editorBundle);
    } else if (flow.shareBundle) {
        Debug::debug("Playing share level.");
        game->initFromBundle(*flow.shareBundle);
    } else {
        Debug::error("Failed to initialize game. No level specified.");
        flow.changeTo(ScreenKey::MENU);
    }
}

void GameState::update() {
    // Read anew each frame, so a change of quality takes effect during the level.
    applyFrameRate();
    game->update();
}

void GameState::complete() {
    Stage::current().setFrameRate(SHELL_FRAME_RATE);
    game = nullptr;
    ScreenState::complete();
    // The back key leaves a won level without passing through its win panel.
    if (winPending) {
        recordWin();
        Global::save();
    }
}

void GameState::applyFrameRate() {
    Stage::current().setFrameRate(shell.quality().level().gameFrameRate);
}

/// The tune of the screen before plays on while the level loads.
void GameState::handOverMusic() {
    // When the state before was the game itself, as after a restart, nothing is faded.
    const std::string& before = flow.fsm.prevState();
    if (before == ScreenKey::MENU)
        Music::fadeOut(Music::MENU);
    else if (before == ScreenKey::CUTSCENE)
        CutsceneState::endMusic();
    else if (before == ScreenKey::MAP)
        Music::fadeOut(Music::MAP);
}

void GameState::restart() {
    flow.fsm.restartCurState();
    if (flow.curLevel)
        Global::analytics().levelRestart(analyticsIdOf(*flow.curLevel));
}

void GameState::replay() {
    if (flow.curLevel) {
        recordWin();
        Global::analytics().levelReplay(analyticsIdOf(*flow.curLevel));
    }
    Global::save();
    flow.fsm.restartCurState();
}

void GameState::recordWin() {
    winPending = false;
    recordCompletion(*flow.curLevel, flow.curMap.get());
}

void GameState::finishLevel() {
    if (flow.curLevel)
        goOnWithCampaign();
    else
        flow.changeTo(flow.shareBundle ? ScreenKey::SHARES : ScreenKey::MENU);
    // Comes after `goOnWithCampaign`, so that this save follows both the completion and the change
    // of the saved map position.
    Global::save();
}

void GameState::goOnWithCampaign() {
    // Recorded before the change of state: the change ends this screen, and `complete` would find
    // the win still pending and save once more.
    recordWin();
    if (std::string outro = dueOutro(*flow.curLevel, flow.curMap.get()); !outro.empty()) {
        Global::setSavedMapArea("");
        Global::setSavedMapNode("");
        flow.playCutscene(std::move(outro), ScreenKey::END);
    } else {
        flow.changeTo(ScreenKey::MAP);
        Stage::current().dispatchEvent(Event(classic::ModuleEvents::AD_START));
    }
}

} // namespace ks::shell
