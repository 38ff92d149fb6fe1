#include "classic/game1/shell/LoadingScreen.h"
#include "classic/game1/shell/MainKPS1BZ.h"
#include "classic/game1/shell/PreloaderKPS1BZ.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::drive {
namespace {

using namespace classic::game1;

Main* findGame(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (auto* game = dynamic_cast<Main*>(child.get()))
            return game;
        if (Main* game = child->asContainer() ? findGame(*child->asContainer()) : nullptr)
            return game;
    }
    return nullptr;
}

/// The expansion's root as the shell shows it, or null.
PreloaderKPS1BZ* findExpansion(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (auto* root = dynamic_cast<PreloaderKPS1BZ*>(child.get()))
            return root;
        if (PreloaderKPS1BZ* root = child->asContainer() ? findExpansion(*child->asContainer()) : nullptr)
            return root;
    }
    return nullptr;
}

} // namespace

void openGame1State(std::string_view key) {
    Main* game = findGame(Stage::current());
    if (game)
        game->changeState(std::string(key));
    if (!game || game->state().empty())
        throw ArgumentError(fmt::format("The module has no state named \"{}\".", key));
}

void openGame1LoadingScreen() {
    const auto context = make<Context>(BONANZO);
    const auto screen = make<LoadingScreen>(context);
    screen->progress(1);
    const auto root = make<PreloaderKPS1BZ>(context, screen);
    // Over the running expansion, where the shell shows it, or else on the bare stage.
    const PreloaderKPS1BZ* shown = findExpansion(Stage::current());
    if (!shown)
        return void(Stage::current().addChild(root));
    root->setScale(shown->scaleX());
    root->setPosition(shown->x(), shown->y());
    shown->parent()->addChild(root);
}

} // namespace ks::drive
