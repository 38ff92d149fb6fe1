/*
 * Runs one battle directly on the stage, with a frame listener that passes the measured time on to
 * it. Opening a castle clears the battle, waits for a frame of known place in the frame pattern
 * and only then builds, so that equal throws meet equal frames. The stand check lets those frames
 * run and compares the pieces with where they were built.
 */
#include "range/Range.h"

#include "classic/game1/castle/Dizero.h"
#include "classic/game1/shell/BaseProgress.h"
#include "classic/game1/shell/BonanzoProgress.h"
#include "harness/Driver.h"
#include "platform/display/Stage.h"
#include "range/Throws.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game1 {

Range::Range(const Edition& edition) : context(make<Context>(edition)), battle(Battle::create(context)) {}

void Range::setUp() {
    Stage::current().setFrameRate(context->rules.isExpansion ? 120 : 48);
    Stage::current().addChild(battle);
    Runtime::current().addFrameListener({this, &Range::onFrame});
}

void Range::tearDown() {
    battle->destroy();
    context->destroy();
}

void Range::onFrame() {
    clock.update();
    battle->update(clock.elapsed(), clock.dt);
}

void Range::open(const DizeroCode& castle, int upgrade, bool withTutorial) {
    // The old castle goes before the wait, and nothing may wait between the starting frame and
    // `init`, or recorded throws would meet other frame lengths.
    battle->clear();
    awaitStartingFrame();
    battle->init(castle, 0, upgrade, withTutorial);
}

std::string Range::faultUnaided() const {
    constexpr double MOST_SETTLING = 3;
    const auto& blocks = battle->dizero().blocks();
    std::vector<physics::Vector2D> built;
    for (const physics::RigidBody* block : blocks)
        built.push_back(block->p);

    // Running out of time is not reported at once, since a piece that has moved or a death says
    // more about the fault.
    const bool asleep =
        drive::waitUntil([&] { return std::ranges::all_of(blocks, &physics::RigidBody::isSleeping); }, 5000);
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i]->p.distance(built[i]) > MOST_SETTLING)
            return fmt::format("falls at piece {}", i);
    if (battle->dizero().deadRoyalty() > 0)
        return "kills its own royalty";
    return asleep ? "" : "never comes to rest";
}

int ammunitionAt(int level, const Edition& edition) {
    if (!edition.isExpansion)
        return level / BaseProgress::CASTLES_PER_UPGRADE;
    // Finds the unlocks by playing through the progress: for level 3 it records castles 0, 1 and 2
    // as crushed with one throw each.
    const Levels table(BonanzoProgress::CASTLES);
    BonanzoProgress progress(table);
    for (int won = 0; won < level; ++won)
        progress.recordCrush(won, 1);
    return progress.unlockedProjectiles();
}

} // namespace ks::classic::game1
