/*
 * Stores and reads the limits of the tally objectives, each after the base class has handled its
 * own fields.
 */
#include "games/dynamics/objectives/TallyObjectives.h"

#include "games/dynamics/Player.h"

namespace ks::games {

void UnderXShotsObjective::serialize(Bundle& bundle) const {
    Objective::serialize(bundle);
    // A limit of 0 is left out of the bundle, and reading a bundle without the key keeps the
    // current value.
    if (maxShots != 0)
        bundle.putInt("maxShots", maxShots);
}

void UnderXShotsObjective::deserialize(const Bundle& bundle) {
    Objective::deserialize(bundle);
    if (bundle.contains("maxShots"))
        maxShots = bundle.getInt("maxShots");
}

void GotXScoreObjective::onAddScore(Player& player) {
    // Reaching the minimum exactly is enough, and a later drop in score doesn't undo it.
    completeIf(player.score() >= minScore);
}

void GotXScoreObjective::serialize(Bundle& bundle) const {
    Objective::serialize(bundle);
    if (minScore != 0)
        bundle.putFloat("minScore", minScore);
}

void GotXScoreObjective::deserialize(const Bundle& bundle) {
    Objective::deserialize(bundle);
    if (bundle.contains("minScore"))
        minScore = bundle.getFloat("minScore");
}

} // namespace ks::games
