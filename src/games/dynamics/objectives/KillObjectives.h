#pragma once

#include "games/dynamics/objectives/TargetXObjective.h"

/// The objectives that are about who dies, and in which order.
namespace ks::games {

class KillXObjective : public TargetXObjective {
public:
    void onBlockDeath(Block& block) override;

protected:
    Held<int> killed;
};

class KillAllXObjective : public KillXObjective {
public:
    void onActivate(engine::Kernel& kernel) override;
    void onBlockDeath(Block& block) override;

    /// How many have to die.
    Held<int> total;
};

/// The target must be the first of its class to die; without a class, the first block of all.
class KillXFirstObjective : public KillXObjective {
public:
    void onBlockDeath(Block& block) override;
};

/// The target must be the last of its class to die.
class KillXLastObjective : public KillAllXObjective {
public:
    void onActivate(engine::Kernel& kernel) override;
    void onBlockDeath(Block& block) override;

private:
    std::string targetClass;
};

/// Met from the first death of anything else, and lost for good with the target's.
class LeaveXIntactObjective : public KillXObjective {
public:
    void onBlockDeath(Block& block) override;
    void onLevelComplete(bool) override { completeIf(killed == 0); }
};

} // namespace ks::games
