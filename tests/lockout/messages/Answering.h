#pragma once

#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "harness/Driver.h"
#include "openers/FindOnStage.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <string_view>

namespace ks::test {

/// Whether the pointer can reach it, and it shows at full opacity.
inline bool reachable(std::string_view name) {
    const auto object = drive::find(name);
    if (!object)
        return false;
    double opacity = 1;
    for (const DisplayObject* shown = object.get(); shown; shown = shown->parent())
        opacity *= shown->alpha();
    try {
        drive::Spot(object).locate();
    } catch (const Error&) {
        return false;
    }
    return opacity > 0.99;
}

/// Whether the player can answer it: it can be reached, and lies wholly on the stage.
inline bool answerable(std::string_view button) {
    if (!reachable(button))
        return false;
    const Rectangle bounds = drive::find(button)->getBounds(&Stage::current());
    return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= Stage::WIDTH && bounds.bottom() <= Stage::HEIGHT;
}

/// The four classic editions, each with a button of its menu that shows once it is up.
struct ClassicEdition {
    const char* edition;
    const char* menuButton;
};
inline constexpr ClassicEdition CLASSIC_EDITIONS[] = {{"Keepsmash1", "newGame_btn"},
                                                      {"Keepsmash1BZ", "newGame_btn"},
                                                      {"Keepsmash2", "resetSaves_btn"},
                                                      {"Keepsmash2BZ", "resetSaves_btn"}};

/// The classic game on the stage.
inline classic::Module& classicModule() {
    return *drive::findBelow<classic::Module>(Stage::current());
}

/// As the game saves, after a win.
inline void saveTheClassicGame() {
    classicModule().moduleContext().store().save();
}

} // namespace ks::test
