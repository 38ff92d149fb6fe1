#pragma once

#include "engine/dynamics/ISerializable.h"
#include "games/common/Held.h"

#include <string>

namespace ks::games {

/// One kind of ammunition that a level grants. The player owns it.
struct PlayerProjectile final : engine::ISerializable {
    bool hasShots() const { return isInfinite || count > 0; }

    /// Writes nothing when `total` is 0.
    void serialize(engine::Bundle& bundle) const override;
    void deserialize(const engine::Bundle& bundle) override;

    std::string classname;
    std::string targetname;
    /// Shots left, and shots granted.
    Held<int> count;
    Held<int> total;
    Held<bool> isInfinite;
};

} // namespace ks::games
