/*
 * Swaps the block's material when the modifier is enabled and puts the old one back when it is
 * disabled. Both materials are settled in init, so enabling and disabling only exchange pointers.
 */
#include "games/dynamics/modifiers/BlockMaterialModifier.h"

#include "games/GameKernel.h"
#include "games/dynamics/blocks/Block.h"

namespace ks::games {

void BlockMaterialModifier::init(Block& owner) {
    BlockModifier::init(owner);
    if (materialType.empty())
        return;
    // Only the address is kept, so the material must outlive the modifier.
    savedMaterial = &owner.material();
    material = owner.gameKernel().blockTables.findMaterial(materialType);
}

void BlockMaterialModifier::enable() {
    if (enabled || !material || !block)
        return;
    BlockModifier::enable();
    block->setMaterial(*material);
}

// Restores the material that the block had at init, not the one it had just before enabling.
void BlockMaterialModifier::disable() {
    if (!enabled || !savedMaterial || !block)
        return;
    BlockModifier::disable();
    block->setMaterial(*savedMaterial);
}

bool BlockMaterialModifier::readSetting(std::string_view key, const Bundle::Entry& entry) {
    return Bundle::readNamed(key, entry.value, Bundle::Field{"materialType", materialType}) ||
           BlockModifier::readSetting(key, entry);
}

} // namespace ks::games
