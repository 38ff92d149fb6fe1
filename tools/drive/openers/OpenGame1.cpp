/*
 * Puts the first classic game into a chosen state, or shows its expansion's loading screen.
 */
#include "classic/game1/shell/LoadingScreen.h"
#include "classic/game1/shell/MainKPS1BZ.h"
#include "classic/game1/shell/PreloaderKPS1BZ.h"
#include "openers/FindOnStage.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::drive {

using namespace classic::game1;

void openGame1State(std::string_view key) {
    Main* game = findBelow<Main>(Stage::current());
    if (game)
        game->changeState(std::string(key));
    // A key that the game does not know is recognised by the empty state it leaves behind. Having
    // no game on the stage gives the same error.
    if (!game || game->state().empty())
        throw ArgumentError(fmt::format("The module has no state named \"{}\".", key));
}

void openGame1LoadingScreen() {
    const auto context = make<Context>(BONANZO);
    const auto screen = make<LoadingScreen>(context);
    screen->progress(1);
    const auto root = make<PreloaderKPS1BZ>(context, screen);
    // Over the running expansion, where the shell shows it, or else on the bare stage.
    const PreloaderKPS1BZ* shown = findBelow<PreloaderKPS1BZ>(Stage::current());
    if (!shown)
        return void(Stage::current().addChild(root));
    // The new root joins the same parent as the running one, so copying scale and position makes
    // it lie exactly over it.
    root->setScale(shown->scaleX());
    root->setPosition(shown->x(), shown->y());
    shown->parent()->addChild(root);
}

} // namespace ks::drive
