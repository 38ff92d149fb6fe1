/*
 * Keeps the current screen and castle, and ties both to a state machine. Each state's start action
 * puts up a screen through show(), and its end action is wrapped so that the screen and any popup
 * go with it. Flows set the castle and the back state first and change the state last, since the
 * new state reads them as it starts.
 */
#include "classic/game2/root/Navigator.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/Popups.h"
#include "classic/module/Module.h"

namespace ks::classic::game2 {

Navigator::Navigator(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObjectContainer> container,
                     std::shared_ptr<Popups> popups)
    : context(std::move(context)), container(container), popups(std::move(popups)) {}

void Navigator::tearDown() {
    fsm.destroy();
    destroyAndReset(current);
    Object::tearDown();
}

void Navigator::addState(std::string_view name, const Callback<>& onStart, const Callback<>& onEnd) {
    const auto end = [this, onEnd] {
        // Runs first, as the action may still need the screen.
        onEnd();
        closeScreen();
    };
    // The lambda looks up updateScreen at each update; passing the callback itself would fix the
    // one set when the state was registered.
    fsm.addState(name, {.onStart = onStart, .onUpdate = {this, [this] { updateScreen(); }}, .onComplete = {this, end}});
}

void Navigator::closeScreen() {
    popups->unshowPopup();
    destroyAndReset(current);
}

void Navigator::turnPage() const {
    context->sound().play("PageTurnSnd");
}

void Navigator::leaveFor(std::string_view name) {
    turnPage();
    clearCurDizero();
    changeState(name);
}

void Navigator::gotoMap() {
    leaveFor(AppState::MAP);
    Module::announceLevelEnd();
}

void Navigator::setCurDizero(std::string name, std::string code, unsigned province, unsigned dizero) {
    castle = {std::move(name), std::move(code), province, dizero};
}

void Navigator::play(std::string_view backState) {
    gotoBackState = backState;
    isCampaignLevel = backState.empty();
    changeState(AppState::GAME);
}

} // namespace ks::classic::game2
