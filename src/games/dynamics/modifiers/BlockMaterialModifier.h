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

    /// Without a known material the modifier never switches on.
    std::string materialType;

protected:
    bool readSetting(std::string_view key, const Bundle::Entry& entry) override;

private:
    const BlockMaterial* material = nullptr;
    const BlockMaterial* savedMaterial = nullptr;
};

} // namespace ks::games
