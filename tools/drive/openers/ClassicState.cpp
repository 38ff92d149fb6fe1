/*
 * Names the edition and state of whichever classic game is on the stage, looking for the first
 * game before the second.
 */
#include "classic/game1/shell/Main.h"
#include "classic/game2/Main.h"
#include "openers/FindOnStage.h"
#include "openers/Openers.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::drive {

std::string classicState() {
    const classic::Module* module = nullptr;
    std::string state;
    if (const auto* game1 = findBelow<const classic::game1::Main>(Stage::current())) {
        module = game1;
        state = game1->state();
    } else if (const auto* game2 = findBelow<const classic::game2::Main>(Stage::current())) {
        module = game2;
        state = game2->services().navigator->state();
    }
    // With no game found the state is still empty, which keeps the null module from being used.
    return state.empty() ? state : fmt::format("{} {}", module->edition().name(), state);
}

} // namespace ks::drive
