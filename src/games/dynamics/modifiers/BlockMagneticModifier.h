#pragma once

#include "games/dynamics/modifiers/BlockModifier.h"

namespace ks::games {

/// Pulls its block and the ferrous blocks within a radius together, the harder the further apart they are.
class BlockMagneticModifier : public BlockModifier {
public:
    void update(Millis step) override;
    void deserialize(const Bundle& bundle) override;

    double magneticRadius = 0;
    double magneticCharge = 0;
    double magneticField = 0;
};

} // namespace ks::games
