/*
 * Applies a spring-like force between the modifier's block and nearby ferrous blocks on each
 * update. The base class keeps the time and the on/off state; this one adds the force and its
 * three settings.
 */
#include "games/dynamics/modifiers/BlockMagneticModifier.h"

#include "games/GameKernel.h"
#include "games/dynamics/blocks/Block.h"
#include "math/MathEx.h"

namespace ks::games {

void BlockMagneticModifier::update(Millis step) {
    BlockModifier::update(step);
    const double strength = magneticCharge * magneticField;
    // Checked after the base has counted the step, so the step in which the time runs out applies
    // no force.
    if (!enabled || !block || isComplete() || magneticRadius == 0 || strength == 0)
        return;

    for (const auto& other : block->gameKernel().entityManager->findAll<Block>()) {
        if (other.get() == block || !other->material().isFerrous ||
            math::MathEx::distance2(block->x, block->y, other->x, other->y) > magneticRadius * magneticRadius)
            continue;
        // The force grows with distance: at strength 2, a block 3 units away is pulled with 6. A
        // negative product of charge and field pushes instead.
        const Point pull = (block->body.position() - other->body.position()) * strength;
        other->body.applyForce(pull);
        block->body.applyForce(-pull);
    }
}

bool BlockMagneticModifier::readSetting(std::string_view key, const Bundle::Entry& entry) {
    return Bundle::readNamed(key, entry.value, Bundle::Field{"magneticRadius", magneticRadius},
                             Bundle::Field{"magneticCharge", magneticCharge},
                             Bundle::Field{"magneticField", magneticField}) ||
           BlockModifier::readSetting(key, entry);
}

} // namespace ks::games
