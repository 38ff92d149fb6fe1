#pragma once

#include "games/Rehearsal.h"
#include "platform/core/Time.h"

namespace ks::games {
class Game;
}

namespace ks::test {

/// The level code of a castle in data/test/castles.py.
std::string castleText(std::string_view id);
engine::BundlePtr castleCode(std::string_view id);

/// The exact pose of every block, and the score: equal only for plays that went the same way.
std::string fingerprint(games::GameKernel& kernel);

/// Makes a throw through real clicks, on a screen that something updates every frame. False when the screen was
/// not ready to swing by the throw's first step.
[[nodiscard]] bool clickThrough(games::Game& game, const games::Throw& shot);

} // namespace ks::test
