/*
 * Searches for plays that win a level and between them earn its medals. It keeps every position
 * reached, and time after time takes the most promising one and simulates each possible next throw
 * from it. Which position is promising depends on the goal of the turn: a first win, a missing
 * medal or a win with another opening. From the wins it then picks a short proof, and it can also
 * measure how often random throws win.
 */
#include "solver/Search.h"

#include "games/dynamics/Player.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace ks::castles {
namespace {

/// The moments of the swing from the highest lob that reaches a castle to the last shot that bounces into one.
constexpr unsigned FIRST_SWING = 30;
// From 30 to 44 there are 15 moments, so before any are ruled out a position with three kinds of
// ammunition costs 45 simulations.
constexpr unsigned LAST_SWING = 44;
constexpr size_t LONGEST_PLAY = 10;

// What a position is worth, in people defeated.
constexpr double WORTH_OF_MEDAL_IN_HAND = 100;
// A shot that defeats one person still gains 0.4, while two shots for one person lose 0.2.
constexpr double COST_OF_SHOT = 0.6;
// 40,000 points weigh as much as one person.
constexpr double WORTH_OF_POINT = 1 / 40'000.0;

// Needs a play with at least one throw. The starting position has none, so callers have to pass it
// over first.
unsigned openingOf(const Outcome& outcome) {
    return outcome.play.front().swingSteps;
}

} // namespace

Search::Search(const common::Level& level) : level(level), swings(LAST_SWING - FIRST_SWING + 1) {
    std::iota(swings.begin(), swings.end(), FIRST_SWING);
    Trial trial(level);
    // The medals keep the order of the objectives, because their index is also their bit in
    // Outcome::medals. An objective without "maxShots" gets the general limit.
    for (const auto& objective : trial.player().activeObjectives) {
        engine::Bundle record;
        objective->serialize(record);
        medals.push_back({objective->type, record.getString("targetname").value_or(""),
                          record.contains("maxShots") ? record.getInt("maxShots") : LONGEST_PLAY});
    }
    positions.push_back({conclude(trial, {})});
}

void Search::run(int effort) {
    expand(positions.front());
    // A moment at which no kind of ammunition scored is taken to miss the castle from then on.
    std::erase_if(swings, [this](unsigned swing) {
        return std::ranges::none_of(
            positions, [swing](const Position& each) { return each.score > 0 && openingOf(each) == swing; });
    });

    // The first expansion counts as well: an effort of 5 leaves four more turns.
    for (unsigned turn = 0; --effort > 0 && !isComplete(); ++turn) {
        std::vector<unsigned> goals;
        // Medals become goals only after a first win. Missing medals 0b101 give the goals 1 and 4,
        // and the turns alternate between them.
        for (unsigned bit = 1; bit <= missingMedals() && !wins().empty(); bit <<= 1)
            if (missingMedals() & bit)
                goals.push_back(bit);
        Position* next = goals.empty() ? nullptr : mostPromising(goals[turn % goals.size()], false);
        // Reached before the first win, or when no position is left for the medal. Without wins,
        // mostPromising rules out no opening, so any position will do.
        if (!next && !hasTwoOpenings())
            next = mostPromising(0, true);
        if (next)
            expand(*next);
    }
}

// The play is replayed once, and every next throw is then imagined from that same trial. `from` is
// an element of `positions` and is read while outcomes are added, so that container must keep
// references valid as it grows.
void Search::expand(Position& from) {
    from.expanded = true;
    Trial trial(level);
    for (const Throw& shot : from.play)
        trial.take(shot);
    for (const int ammunition : from.ammunition)
        for (const unsigned swing : swings)
            if (auto outcome = imagine(trial, from.play, {ammunition, trial.nextStart(), swing}))
                positions.push_back({std::move(*outcome)});
    Runtime::current().advanceFrames();
}

Search::Position* Search::mostPromising(unsigned medalBit, bool needsNewOpening) {
    const std::vector<const Outcome*> found = wins();
    // A medal with a limit on shots is hopeless for a play that has already used them up. A bit of
    // zero means no medal in particular.
    const size_t longest = medalBit ? medals[std::countr_zero(medalBit)].maxShots : LONGEST_PLAY;
    Position* best = nullptr;
    for (Position& each : positions) {
        if (each.expanded || each.won || each.ammunition.empty() || each.play.size() >= longest)
            continue;
        if (needsNewOpening && !found.empty() && openingOf(each) == openingOf(*found.front()))
            continue;
        // On equal promise, the position found first is kept.
        if (!best || promise(each, medalBit) > promise(*best, medalBit))
            best = &each;
    }
    return best;
}

double Search::promise(const Position& position, unsigned medalBit) const {
    bool inHand = position.medals & medalBit;
    double pointsWorth = WORTH_OF_POINT;
    if (medalBit) {
        const Medal& medal = medals[std::countr_zero(medalBit)];
        // A target that must fall last counts as in hand for as long as it is alive.
        inHand |= medal.type == "killXLast" && std::ranges::count(position.living, medal.target) > 0;
        // Where nothing has been lost yet, the first to fall can still be the right one.
        if (medal.type == "killXFirst" && !inHand && !position.fallen.empty())
            return -WORTH_OF_MEDAL_IN_HAND;
        if (medal.type == "gotScoreX")
            pointsWorth *= 10;
    }
    return inHand * WORTH_OF_MEDAL_IN_HAND - position.peopleLeft + position.score * pointsWorth -
           COST_OF_SHOT * static_cast<double>(position.play.size());
}

std::vector<const Outcome*> Search::wins() const {
    std::vector<const Outcome*> found;
    for (const Position& each : positions)
        if (each.won)
            found.push_back(&each);
    return found;
}

// Three medals start as 0b111, and a win with 0b101 leaves 0b010.
unsigned Search::missingMedals() const {
    unsigned missing = (1u << medals.size()) - 1;
    for (const Outcome* win : wins())
        missing &= ~win->medals;
    return missing;
}

// Comparing with the first win is enough: if none differs from it, all are alike.
bool Search::hasTwoOpenings() const {
    const std::vector<const Outcome*> found = wins();
    return std::ranges::any_of(found, [&](const Outcome* win) { return openingOf(*win) != openingOf(*found.front()); });
}

// Picks greedily: each round takes the win that adds the most medals, then one with a new opening,
// then the one with the fewest throws, whose length is negated because the largest tuple is
// chosen. It ends when the best win adds neither a medal nor an opening.
std::vector<Play> Search::proof() const {
    std::vector<Play> plays;
    unsigned shown = 0;
    bool twoOpenings = false;
    const auto isNewOpening = [&](const Outcome* win) {
        return !twoOpenings && (plays.empty() || openingOf(*win) != plays[0][0].swingSteps);
    };
    const auto gain = [&](const Outcome* win) {
        return std::tuple(std::popcount(win->medals & ~shown), isNewOpening(win), -std::ssize(win->play));
    };
    for (const std::vector<const Outcome*> found = wins(); !found.empty();) {
        const Outcome* best = std::ranges::max(found, {}, gain);
        if (!(best->medals & ~shown) && !isNewOpening(best))
            break;
        // Must come before push_back, because the first play is no second opening and isNewOpening
        // looks at the plays chosen so far.
        twoOpenings |= !plays.empty() && isNewOpening(best);
        shown |= best->medals;
        plays.push_back(best->play);
    }
    return plays;
}

// Plays at random, but only with the swings that run has left in the list. The fixed seed makes
// the count repeatable.
int Search::carelessWins(int attempts) const {
    RandomSource dice(1);
    int won = 0;
    for (int attempt = 0; attempt < attempts && !swings.empty(); ++attempt) {
        Trial trial(level);
        const auto& kinds = trial.player().projectiles;
        for (size_t shot = 0; shot < LONGEST_PLAY && !trial.won() && trial.player().projectilesLeft() > 0; ++shot) {
            int kind = static_cast<int>(dice.next() * static_cast<double>(kinds.size()));
            // Moves on from a spent kind to the next with shots, wrapping round at the end. It
            // ends because the loop above has checked that projectiles are left.
            while (!kinds[kind]->hasShots())
                kind = (kind + 1) % static_cast<int>(kinds.size());
            trial.take({kind, trial.nextStart(),
                        swings[static_cast<size_t>(dice.next() * static_cast<double>(swings.size()))]});
        }
        won += trial.won();
    }
    return won;
}

} // namespace ks::castles
