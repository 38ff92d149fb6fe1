#pragma once

#include "platform/display/ColorTransform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ks::inline platform {

class DisplayObject;

/// One number that a tween moves. Its functions are called only while the tween's target lives.
struct TweenTrack {
    /// Tracks of one target that have the same name compete for the same number.
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
    /// An angle in degrees that turns the shorter way round.
    bool shortestTurn = false;

    /// For a plain number that is part of the target.
    static TweenTrack of(std::string name, double& number, double to);
};

/// The properties of a display object that a tween is to move, and where to.
struct TweenValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< both axes
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> rotation;
    std::optional<double> shortRotation;
    std::optional<double> alpha;
    std::optional<double> autoAlpha; ///< alpha, and the object is hidden while that is 0
    std::optional<double> frame;     ///< of a clip, which stops there
    /// The colour channels of the colour transform: `ColorTransform::tint(...)`, or `ColorTransform{}` for none.
    std::optional<ColorTransform> color;

    std::vector<TweenTrack> tracksFor(DisplayObject& object) const;
};

} // namespace ks::inline platform
