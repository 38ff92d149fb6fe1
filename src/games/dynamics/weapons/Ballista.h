#pragma once

#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

/// Aimed at the pointer, and drawn by holding the button.
class Ballista : public SiegeWeapon {
public:
    static void defineClass();

    void update(Millis step) override;
    void pullBack();

    double powerShotVelocity = 0;
    /// While set, it launches at `powerShotVelocity` however far it was drawn.
    bool powerShot = false;

protected:
    std::optional<RendererKind> rendererKind() const override { return RendererKind::BALLISTA; }
};

} // namespace ks::games
