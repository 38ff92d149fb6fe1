#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace ks::games {

class Block;
class GameKernel;

/// The conditions that a blast or a breaking block hands on.
struct Conditions {
    void applyTo(Block& block) const;

    bool setFire = false;
    /// Even a block whose electricity has not recharged.
    bool electrify = false;
    bool magnetise = false;
    bool freeze = false;
    bool woodify = false;
    bool coverInBees = false;
};

/// An explosion's work on the blocks in a circle: it breaks them or lights their fuses, then hands its conditions to
/// what is left and pushes that away.
struct Blast {
    void detonate(GameKernel& kernel) const;

    Point centre;
    double radius = 0;
    /// Without force it only hands on its conditions. A negative one pulls.
    double force = 0;
    Conditions conditions;
    /// The conditions reach this many times the radius.
    double conditionReach = 1;
    bool skipsStaticBlocks = false;
    std::vector<const Block*> ignore;
};

} // namespace ks::games
