/*
 * Sets up a real level for one castle and judges it in one of two ways: left alone, to see whether
 * it stands unharmed, or under a play, to see whether that earns gold. The constructor starts the
 * level and the destructor removes it. Both checks advance the same level, so each needs a fresh
 * trial.
 */
#include "proof/Trial.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "proof/Campaign.h"

namespace ks::classic::game2::proof {
namespace {

constexpr int SETTLING_FRAMES = 300, STANDING_FRAMES = 900;
constexpr double MOST_SETTLING = 8;
/// Meeting the floor costs a person one point of 25, and settling may part them from it a few times.
constexpr int LEAST_HEALTH = 15;
constexpr int PERSON_WEIGHT = 100;

} // namespace

Trial::Trial(const CampaignCastle& castle)
    : context(make<GameContext>(*castle.edition)), game(make<Game>(context)), gunner(*game) {
    context->makesPictures = false;
    Stage::current().addChild(game);
    // The listener has to be in place before `start`, so that the level begins to play as soon as
    // it reports that it has started.
    game->addEventListener(KPS2Event::GAME_STARTED, {game, &Level::play});
    game->init(castle.name, castle.code.toString());
    game->start();
    Runtime::current().addFrameListener({game, &Level::update});
}

Trial::~Trial() {
    game->destroy();
    context->destroy();
}

std::string Trial::faultsAtRest() {
    // Holds on to the blocks themselves, so that one which leaves the game's list meanwhile can
    // still be checked.
    std::vector<std::pair<std::shared_ptr<GameBlock>, physics::Vector2D>> places;
    for (const auto& block : game->blocks)
        places.emplace_back(block, block->p);
    Runtime::current().advanceFrames(SETTLING_FRAMES);
    // Harm done while the castle settles is tolerated up to a point. This reading, after 300
    // frames, is the mark against which the next 900 are judged.
    const int settledResistance = resistance();
    Runtime::current().advanceFrames(STANDING_FRAMES);

    std::string faults;
    if (places.size() != game->dizeroCode.dizeroData->size())
        faults += "not every entry was built; ";
    if (resistance() < settledResistance)
        faults += "someone goes on being hurt; ";
    for (const auto& [block, place] : places) {
        const bool moved = (block->p - place).magnitude2() > MOST_SETTLING * MOST_SETTLING;
        if (moved || block->isDead || (block->isPerson() && block->health < LEAST_HEALTH))
            faults += fmt::format("{} at {:.0f},{:.0f} {}; ", block->material, place.x - Level::terrainOffset, place.y,
                                  moved ? "moved" : fmt::format("is down to {}", block->health));
    }
    return faults;
}

// Throws left over after the win are not made. A castle that falls without a shot earns nothing,
// and neither does a win that took more shots than the castle's code allows.
bool Trial::earnsGold(const Play& play) {
    for (const Throw& shot : play)
        if (!gunner.hasWon())
            gunner.take(shot);
    return gunner.hasWon() && game->shots >= 1 && game->shots <= game->dizeroCode.throws;
}

int Trial::resistance() const {
    int sum = 0;
    for (const auto& block : game->blocks)
        if (block->isPerson())
            sum += PERSON_WEIGHT + block->health;
    return sum;
}

} // namespace ks::classic::game2::proof
