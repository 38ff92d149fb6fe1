#pragma once

#include "engine/dynamics/ISerializable.h"
#include "games/physics/Material.h"

#include <string>

namespace ks::games {

/// What a block is made of: how it moves, and what it takes to break, burn or charge it. The kernel owns them.
struct BlockMaterial final : engine::ISerializable {
    /// Materials are never saved.
    void serialize(engine::Bundle&) const override {}
    void deserialize(const engine::Bundle& bundle) override;

    std::string name;
    physics::Material material{.elasticity = 0.5};

    bool isInvincible = false;
    bool isExplosive = false;
    bool isBreakable = true;
    /// Pieces up to the first area vanish; those up to the second are short-lived shards.
    double minParticleSize = 50;
    double maxShardSize = 500;
    double minImpactImpulse = 150;
    double minBreakImpulse = 250;
    double maxBreakImpulse = 2000;

    bool isFlammable = false;
    bool canDieByFire = true;
    bool isFreezable = true;
    bool canDieByIce = true;
    bool isConductive = false;
    bool canDieByElectricity = false;
    bool isFerrous = false;
    bool isBeelicious = false;
    bool canDieByBees = false;
};

} // namespace ks::games
