#pragma once

#include "games/dynamics/modifiers/BlockModifier.h"

namespace ks::games {

/// Pulls its block and the ferrous blocks within a radius together, the harder the further apart they are.
class BlockMagneticModifier : public BlockModifier {
public:
    void update(Millis step) override;

    double magneticRadius = 0;
    double magneticCharge = 0;
    double magneticField = 0;

protected:
    bool readSetting(std::string_view key, const Bundle::Entry& entry) override;
};

} // namespace ks::games
