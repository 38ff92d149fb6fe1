/*
 * Puts the game on the stage, at once or after the loading screen's COMPLETE event, and destroys
 * both when it is torn down.
 */
#include "classic/game1/shell/PreloaderKPS1BZ.h"

#include "classic/game1/shell/LoadingScreen.h"
#include "classic/game1/shell/MainKPS1BZ.h"

namespace ks::classic::game1 {

PreloaderKPS1BZ::PreloaderKPS1BZ(ContextPtr context, std::shared_ptr<LoadingScreen> loadingScreen)
    : Module(context), context(context), loadingScreen(std::move(loadingScreen)) {}

void PreloaderKPS1BZ::tearDown() {
    destroyAndReset(loadingScreen);
    destroyAndReset(game);
    Module::tearDown();
}

void PreloaderKPS1BZ::onFirstShown() {
    if (loadingScreen)
        addChild(loadingScreen)->addEventListener(Event::COMPLETE, {this, &PreloaderKPS1BZ::startGame});
    else
        startGame();
}

void PreloaderKPS1BZ::startGame() {
    // The loading screen goes before the game is made, so the two never share the stage. Until the
    // next line main() returns null.
    destroyAndReset(loadingScreen);
    game = make<MainKPS1BZ>(context);
    addChild(game);
}

} // namespace ks::classic::game1
