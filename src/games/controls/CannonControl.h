#pragma once

#include "games/controls/WeaponControl.h"
#include "platform/core/Geometry.h"

namespace ks::games {

class Cannon;

/// A press near the castle marks the target and its release loads. The mouse then shapes the arc through the target,
/// and the next release fires.
class CannonControl : public WeaponControl {
public:
    /// The direction, from 0 to a full turn, in which the parabola through three points leaves the first of them.
    /// NaN when two share an x.
    static double getTangentAngle(Point p1, Point p2, Point p3);

    CannonControl(Game& game, Cannon& cannon) : WeaponControl(game), cannon(cannon) {}

    void press() override;
    void update() override;
    void onStartAiming() override;
    bool takesInput() const override { return true; }

protected:
    bool loadsAhead() const override { return false; }
    void releaseWhileAiming() override;

private:
    void calcCannonBounds();
    bool inZone(Point point) const;
    void aim();
    double velocityFor(double angle) const;
    double nearestLimitAngle() const;

    Cannon& cannon;
    /// The angles between which the target can be reached.
    double mouseDownMinLaunchAngle = 0;
    double mouseDownMaxLaunchAngle = 0;
};

} // namespace ks::games
