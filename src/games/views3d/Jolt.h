#pragma once

#include "math/MathEx.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"

namespace ks::games {

/// The knock with which a shake of the camera or of a panel begins.
struct Jolt {
    static constexpr Seconds RETURN_TIME = 0.5;

    /// On each axis a distance between the two, in either direction.
    static Point between(Point least, Point most) { return {eitherWay(least.x, most.x), eitherWay(least.y, most.y)}; }

private:
    static double eitherWay(double least, double most) {
        const double distance = math::MathEx::randRange(least, most);
        return math::MathEx::randBoolean() ? distance : -distance;
    }
};

} // namespace ks::games
