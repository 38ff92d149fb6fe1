#pragma once

#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/objectives/TargetXObjective.h"

/// The objectives that are met when a target takes a condition.
namespace ks::games {

class SetXOnFireObjective : public TargetXObjective {
public:
    void onBlockSetOnFire(Block& block) override { completeIf(matches(block)); }
};

class ElectrifyXObjective : public TargetXObjective {
public:
    void onBlockElectrify(Block& block) override { completeIf(matches(block)); }
};

class SwarmXWithBeesObjective : public TargetXObjective {
public:
    void onBlockCoveredInBees(Block& block) override { completeIf(matches(block)); }
};

} // namespace ks::games
