/*
 * Loads a block material from a bundle whose keys match the field names. Loading is the only
 * direction, as serialize() writes nothing.
 */
#include "games/dynamics/blocks/BlockMaterial.h"

#include "engine/dynamics/Bundle.h"
#include "games/common/PhysicsParser.h"

namespace ks::games {

void BlockMaterial::deserialize(const engine::Bundle& bundle) {
    // Without a nested "material" bundle the physical material stays as it was, which for a new
    // object means an elasticity of 0.5.
    if (const auto physical = bundle.getBundle("material"))
        material = PhysicsParser::deserializeMaterial(*physical);
    bundle.read("name", name);
    bundle.read("isInvincible", isInvincible);
    bundle.read("isExplosive", isExplosive);
    bundle.read("isBreakable", isBreakable);
    bundle.read("minParticleSize", minParticleSize);
    bundle.read("maxShardSize", maxShardSize);
    bundle.read("minImpactImpulse", minImpactImpulse);
    bundle.read("minBreakImpulse", minBreakImpulse);
    bundle.read("maxBreakImpulse", maxBreakImpulse);
    bundle.read("isFlammable", isFlammable);
    bundle.read("canDieByFire", canDieByFire);
    bundle.read("isFreezable", isFreezable);
    bundle.read("canDieByIce", canDieByIce);
    bundle.read("isConductive", isConductive);
    bundle.read("canDieByElectricity", canDieByElectricity);
    bundle.read("isFerrous", isFerrous);
    bundle.read("isBeelicious", isBeelicious);
    bundle.read("canDieByBees", canDieByBees);
}

} // namespace ks::games
