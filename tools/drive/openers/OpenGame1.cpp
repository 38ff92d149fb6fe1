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
    Stage::current().addChild(make<PreloaderKPS1BZ>(context, screen));
}

} // namespace ks::drive
