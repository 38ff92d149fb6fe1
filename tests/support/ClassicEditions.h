#pragma once

#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "openers/FindOnStage.h"
#include "platform/display/Stage.h"

namespace ks::test {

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
