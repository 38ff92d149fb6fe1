/*
 * Loads test castles from a pack, sums up a level as text and plays a throw through the real
 * game's input. clickThrough() makes three taps at set steps: one ahead of the swing, one to start
 * it and one to release, and checks the weapon's and the player's state on the way.
 */
#include "games/support/Castles.h"

#include "engine/common/BundleObjectSerializer.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "harness/Driver.h"
#include "platform/core/Value.h"
#include "platform/library/Library.h"

namespace ks::test {

using namespace games;

std::string castleText(std::string_view id) {
    return make<Library>("data/test.pack")->text("castle_" + std::string(id));
}

engine::BundlePtr castleCode(std::string_view id) {
    return engine::BundleObjectSerializer().deserialize(Value::fromJson(castleText(id)));
}

// Blocks are written in the order findAll() gives them, and numbers in full precision, so even a
// tiny drift or a changed order alters the text.
std::string fingerprint(GameKernel& kernel) {
    std::string text = fmt::format("score {}\n", kernel.entityManager->find<Player>()->score());
    for (const auto& block : kernel.entityManager->findAll<Block>())
        text += fmt::format("{} {} {} {}\n", block->targetname(), block->x, block->y, block->rotation);
    return text;
}

bool clickThrough(Game& game, const Throw& shot) {
    const auto tap = [] {
        drive::press({400, 200});
        drive::release();
    };
    // The loop must stand at exactly this step: overshooting it fails just as a timeout does,
    // since a late tap would make another throw.
    const auto reach = [&](unsigned step) {
        return drive::waitUntil([&] { return game.kernel()->loop() >= step; }, 600'000) &&
               game.kernel()->loop() == step;
    };
    // If the aiming time has already begun, the first tap comes at once. The test adds on the
    // left, so the unsigned subtraction below cannot wrap around.
    if (game.kernel()->loop() + Rehearsal::AIMING_STEPS < shot.startStep &&
        !reach(shot.startStep - Rehearsal::AIMING_STEPS))
        return false;
    game.setSelectedProjectiles(shot.ammunition);
    tap();
    if (!reach(shot.startStep))
        return false;
    tap();
    if (game.siegeWeapon()->curState() != SiegeWeapon::LAUNCHING || !reach(shot.startStep + shot.swingSteps))
        return false;
    tap();
    return game.player()->curState() == Player::FIRING;
}

} // namespace ks::test
