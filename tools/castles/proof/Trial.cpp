/*
 * Plays throws on a simulated level and keeps account of who has died. Each throw is made by the
 * rehearsal, after which the trial steps on until the shot is spent and the castle has settled or
 * the level is won. Deaths are noted during these steps, one step at a time, so that their order
 * is kept. A proof is judged by replaying each play on a new trial and joining the medals they
 * earn.
 */
#include "proof/Trial.h"

#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <set>

namespace ks::castles {
namespace {

using games::Player;

// All waits are counted in steps of the simulation, so five seconds are 150.
constexpr unsigned STEPS_PER_SECOND = 30;
constexpr unsigned UNTOUCHED_STEPS = 10 * STEPS_PER_SECOND;
/// The highest lob is down by then.
constexpr unsigned FLIGHT_STEPS = 5 * STEPS_PER_SECOND;
/// No longer than a player without ammunition is given.
constexpr unsigned AFTERMATH_STEPS = 9 * STEPS_PER_SECOND;
/// Time to click away the king's lines or a tutorial, and to turn from the castle to the trebuchet.
constexpr unsigned DAWDLING_STEPS = 3 * STEPS_PER_SECOND;

} // namespace

// The names are copied and the characters held by shared pointers, so that both can still be used
// after a character is destroyed.
Trial::Trial(const common::Level& level) : rehearsal(level) {
    for (const auto& character : rehearsal.kernel().entityManager->findAll<games::BlockCharacter>())
        alive.emplace_back(character, character->targetname());
}

// Checks for deaths after every single step, since a longer stride would lose the order in which
// characters fall. It stops early once the level is won.
void Trial::run(unsigned steps) {
    for (unsigned step = 0; step < steps && !won(); ++step) {
        rehearsal.run(1);
        std::erase_if(alive, [this](const auto& character) {
            const bool died = character.first->isDead() || character.first->isDestroyed();
            if (died)
                dead.push_back(character.second);
            return died;
        });
    }
}

std::string Trial::faultWhenUntouched() {
    struct Home {
        std::shared_ptr<games::Block> block;
        std::string name;
        Point place;
    };
    // Copied before the run, because the report must say where a lost block stood at first.
    std::vector<Home> homes;
    for (const auto& block : rehearsal.kernel().entityManager->findAll<games::Block>())
        homes.push_back({block, block->targetname(), {block->x, block->y}});

    run(UNTOUCHED_STEPS);
    // A win without a death means that nobody had to be defeated. A win with deaths goes on to the
    // loop, which names a lost block.
    if (won() && dead.empty())
        return "there is nobody to defeat";
    for (const auto& [block, name, place] : homes)
        if (block->isDead() || block->isDestroyed())
            return fmt::format("the {} at ({:.0f}, {:.0f}) was lost", name, place.x, place.y);
    return player().score() > 0 ? "it scored by itself" : "";
}

unsigned Trial::nextStart() const {
    return rehearsal.step() + DAWDLING_STEPS + games::Rehearsal::AIMING_STEPS;
}

bool Trial::take(const Throw& shot) {
    // Once the level is won, no further throw is accepted.
    if (won() || !rehearsal.play(shot))
        return false;
    run(FLIGHT_STEPS);
    // A shot still under way after the time of flight is ended here, so that the aftermath can
    // begin.
    if (player().curState() == Player::FIRING)
        player().stopFiringSiegeWeapon();
    run(1);
    // Asks every 15 steps whether the castle has settled, and gives up after 270, which is 18
    // rounds at most.
    for (unsigned step = 0; step < AFTERMATH_STEPS && !won() && !rehearsal.settle(0); step += STEPS_PER_SECOND / 2)
        run(STEPS_PER_SECOND / 2);
    return true;
}

// The bit is the objective's place in the list: the first and third completed give 1 + 4 = 5.
// Search relies on the same order.
unsigned Trial::medals() const {
    unsigned bits = 0;
    for (size_t index = 0; index < player().activeObjectives.size(); ++index)
        bits |= unsigned{player().activeObjectives[index]->completed()} << index;
    return bits;
}

std::vector<std::string> Trial::living() const {
    std::vector<std::string> names;
    for (const auto& [block, name] : alive)
        names.push_back(name);
    return names;
}

// Counts BlockPerson only, while living() lists each BlockCharacter, so the two numbers can
// differ.
int Trial::peopleLeft() const {
    return static_cast<int>(rehearsal.kernel().entityManager->findAll<games::BlockPerson>().size());
}

std::string faultOfProof(const common::Level& level, const std::vector<Play>& plays) {
    unsigned medals = 0;
    std::set<unsigned> openings;
    for (const Play& play : plays) {
        Trial trial(level);
        // Stops at the first throw that cannot be made. The play's number comes from its place in
        // the vector, counted from one.
        if (!std::ranges::all_of(play, [&](const Throw& shot) { return trial.take(shot); }) || !trial.won())
            return fmt::format("play {} does not win", &play - plays.data() + 1);
        medals |= trial.medals();
        openings.insert(play.front().swingSteps);
    }
    // With three objectives and medals 0b101, two bits are set, which is too few. One bit is set
    // in a row from the bottom, so medal 2 is named.
    if (std::popcount(medals) < level.totalObjectives())
        return fmt::format("medal {} is never earned", std::countr_one(medals) + 1);
    return openings.size() < 2 ? "the win rests on one moment of release" : "";
}

void loadLevels() {
    if (common::Global::levels().totalLevels() == 0)
        common::Global::loadAssets();
}

} // namespace ks::castles
