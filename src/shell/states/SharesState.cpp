/*
 * Shows the shares screen and sends the castle chosen there to `GameState`.
 */
#include "shell/states/SharesState.h"

#include "shares/SharesScreen.h"
#include "shell/ScreenFlow.h"

namespace ks::shell {

void SharesState::start() {
    show(make<shares::SharesScreen>())->init();
    changeOn(GameEvent::BACK, ScreenKey::MENU);
    on(GameEvent::PLAY, {this, &SharesState::playShared});
}

void SharesState::playShared(GameEvent& event) {
    // Clears `shareBundle` too, so it must come before the new one is set.
    flow.forgetCastles();
    flow.shareBundle = *event.payloadAs<engine::BundlePtr>();
    flow.changeTo(ScreenKey::GAME);
}

} // namespace ks::shell
