#pragma once

#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

/// Aimed by a target point and a drag that shapes the arc through it.
class Cannon : public SiegeWeapon {
public:
    static void defineClass();

    void activate() override;

    /// The first angle below, or above, `start` at which `to` cannot be reached within the speed limits.
    double getMinLaunchAngle(double gravity, Point from, Point to, double start, bool negated = false) const;
    double getMaxLaunchAngle(double gravity, Point from, Point to, double start, bool negated = false) const;
    bool canLaunchAt(double speed) const { return speed >= minLaunchVelocity && speed <= maxLaunchVelocity; }

    double defaultLaunchAngle = 0;

protected:
    std::optional<RendererKind> rendererKind() const override { return RendererKind::CANNON; }

private:
    double searchAngle(double gravity, Point from, Point to, double start, bool negated, double stride) const;
};

} // namespace ks::games
