/*
 * Compares a running figure with a limit: shots are judged when the level ends, the score whenever
 * points are added.
 */
#pragma once

#include "games/dynamics/objectives/Objective.h"

/// The objectives that hold a figure of the play against a limit.
namespace ks::games {

class UnderXShotsObjective : public Objective {
public:
    // Counts firings, not projectiles: a volley of three adds 1.
    void onSiegeWeaponFire(SiegeWeapon&, const std::vector<std::shared_ptr<Block>>&) override { shots += 1; }
    // The limit itself still passes: with maxShots at 3, three shots meet it and four don't.
    void onLevelComplete(bool) override { completeIf(shots <= maxShots); }
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    Held<int> maxShots;

private:
    Held<int> shots;
};

class GotXScoreObjective : public Objective {
public:
    void onAddScore(Player& player) override;
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    Held<double> minScore;
};

} // namespace ks::games
