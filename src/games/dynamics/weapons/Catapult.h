#pragma once

#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

/// It can be loaded and fired, but the level screen has no controls for it.
class Catapult : public SiegeWeapon {
public:
    static void defineClass();

protected:
    std::optional<RendererKind> rendererKind() const override { return RendererKind::CATAPULT; }
};

} // namespace ks::games
