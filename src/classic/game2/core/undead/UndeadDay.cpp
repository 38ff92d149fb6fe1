/*
 * Turns the day's number into zombie health, batch timing, batch size and pace. Apart from the
 * health, the values are drawn at random within limits that tighten as the day nears `maxDays`.
 */
#include "classic/game2/core/undead/UndeadDay.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

using math::MathEx;

constexpr double SHORTEST_GAP = 40, GAP_SPAN = 80, GAP_VARIATION = 20;
constexpr double LEAST_HEALTH = 10, HEALTH_SPAN = 50;
constexpr double LARGEST_BATCH = 10;

} // namespace

int UndeadDay::zombieHealth() const {
    // Day 1 of 25 gives 12, day 25 gives 60.
    return toInt32(LEAST_HEALTH + HEALTH_SPAN * day / maxDays);
}

unsigned UndeadDay::drawGap() const {
    // On day 1 this is 116, so the gap falls between 96 and 116. On day 25 it is 40, and the lower
    // limit makes it exactly 40.
    const double longest = std::trunc(SHORTEST_GAP + (1 - progress()) * GAP_SPAN);
    return toUint32(std::max(SHORTEST_GAP, MathEx::randRange(longest - GAP_VARIATION, longest)));
}

unsigned UndeadDay::drawBatchSize() const {
    // Day 1 of 25 works out at 0, raised to 1; day 25 allows up to 10.
    return MathEx::randRangeInt(1, std::max(toInt32(progress() * LARGEST_BATCH), 1));
}

Zombie::Pace UndeadDay::drawPace() const {
    if (day == 1)
        return Zombie::Pace::Shamble;
    const double draw = randomUnit();
    // On day 5 of 25, a tenth run, seven tenths shamble and the rest walk. Once progress passes
    // two thirds the middle case cannot occur, and nobody shambles.
    return draw < progress() / 2   ? Zombie::Pace::Run
           : draw < 1 - progress() ? Zombie::Pace::Shamble
                                   : Zombie::Pace::Walk;
}

} // namespace ks::classic::game2
