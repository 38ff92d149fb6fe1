/*
 * Moves a zoom factor by even steps within its limits and words it as a share of the range.
 */
#pragma once

#include "platform/core/Numbers.h"

#include <algorithm>
#include <string>

namespace ks::classic::game2 {

/// The five zoom levels of a screen.
struct ZoomRange {
    static constexpr double STEPS = 4;

    double minZoom, maxZoom;

    // From 0.5 to 2.5 a step is 0.5, and a step up from 2.5 stays there.
    double stepped(double zoom, int steps) const {
        return std::clamp(zoom + steps * (maxZoom - minZoom) / STEPS, minZoom, maxZoom);
    }
    // In that range a zoom of 1 reads "25%". The limits must differ, as their distance is the
    // divisor.
    std::string readout(double zoom) const {
        return std::to_string(toInt32((zoom - minZoom) / (maxZoom - minZoom) * 100)) + "%";
    }
};

} // namespace ks::classic::game2
