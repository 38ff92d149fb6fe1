/*
 * Supplies the base edition's progress, map and editor to the shared shell. Progress is loaded
 * with the menu, changed by a finished level and saved then, so a new game left for the menu
 * before a level ends gives way to the stored one.
 */
#include "classic/game1/shell/KPS1_Main.h"

#include "classic/game1/editor/Editor_KPS1.h"
#include "classic/game1/shell/LevelSelect.h"
#include "game/GameEvent.h"

namespace ks::classic::game1 {

void KPS1_Main::setUp() {
    Main::setUp();
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { context->sound().release(); }});
}

void KPS1_Main::resetProgress() {
    progress = {};
    alreadyWon = false;
}

void KPS1_Main::startMenu() {
    Main::startMenu();
    onClick(*screen, "levelSelect_btn", {this, &KPS1_Main::handleLevelSelect});
    onClick(*screen, "buildYourOwn_btn", goTo(EDITOR));
    progress = BaseProgress::load(context->store());
}

void KPS1_Main::handleLevelSelect() {
    // Noted before play, so that a replay in a finished game leads back to the map and not to the
    // ending.
    alreadyWon = progress.isComplete();
    changeState(hasProgress() ? MAP : INTRO);
}

void KPS1_Main::startMap() {
    turnPage();
    showScreen(make<LevelSelect>(*context, progress.unlockedLevels, Callback<int>{this, &KPS1_Main::playLevel}));
    onClick(*screen, "mainMenu_btn", goTo(MENU));
    loopMusic();
}

void KPS1_Main::handleLevelComplete(const game::GameEvent& event) {
    if (event.params["success"].toBool())
        progress.recordWin(curLevel);
    report("level_progress", progress.unlockedLevels);
    // The win must be recorded by now, since the map is built from `progress`. Neither target
    // reloads the store, so saving afterwards still writes the new counts.
    changeState(progress.isComplete() && !alreadyWon ? OUTRO : MAP);
    progress.save(context->store());
    announceLevelEnd();
}

std::shared_ptr<Editor> KPS1_Main::makeEditor() {
    return make<Editor_KPS1>(context);
}

} // namespace ks::classic::game1
