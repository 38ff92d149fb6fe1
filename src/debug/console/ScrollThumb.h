#pragma once

#include "platform/display/Sprite.h"

namespace ks::debug {

/// The white bar along one edge of the console's messages, which shows what part is in view and can be dragged.
class ScrollThumb : public Sprite {
public:
    static constexpr double THICKNESS = 5;

    enum class Axis { Horizontal, Vertical };

    /// `onDragged` hears, each frame of a drag, how far the content should be scrolled.
    ScrollThumb(Axis axis, Callback<double> onDragged) : axis(axis), onDragged(std::move(onDragged)) {}

    /// The track starts at `corner` and is as long as the view. The thumb is hidden while all the content fits.
    void place(Point corner, double viewLength, double contentLength, double scrolled);

protected:
    void setUp() override;

private:
    Point along(double distance) const { return axis == Axis::Vertical ? Point{0, distance} : Point{distance, 0}; }
    void onPress();
    void onRelease();
    void follow() const;

    Axis axis;
    Callback<double> onDragged;
    Point trackStart;
    double travel = 0;
    double overflow = 0;
};

} // namespace ks::debug
