#pragma once

#include "games/dynamics/modifiers/BlockModifier.h"

namespace ks::games {

struct BlockMaterial;

/// While it is on, its block follows the rules of another material. The body keeps its weight and friction.
class BlockMaterialModifier : public BlockModifier {
public:
    void init(Block& owner) override;
    void enable() override;
    void disable() override;
    void deserialize(const Bundle& bundle) override;

    /// Without a known material the modifier never switches on.
    std::string materialType;

private:
    const BlockMaterial* material = nullptr;
    const BlockMaterial* savedMaterial = nullptr;
};

} // namespace ks::games
