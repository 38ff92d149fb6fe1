#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Graphics.h"

#include <functional>

namespace ks::games {

/// The predicted flight of a shot, on the screen. Angles are radians.

enum class ArcStep { DRAW, DRAW_AND_STOP, SKIP, STOP };
/// Decides about one step of an arc, and may move its ends.
using ArcClip = std::function<ArcStep(Point& from, Point& to)>;

/// The last step of an arc.
struct ArcEnd {
    Point prevDrawPos;
    Point drawPos;

    double direction() const { return std::atan2(drawPos.y - prevDrawPos.y, drawPos.x - prevDrawPos.x); }
};

/// `gravity` is negative for a fall down the screen, and `step` is in seconds.
ArcEnd drawArc(Graphics& surface, Point start, double angle, double speed, double gravity, const ArcClip& clip = {},
               double step = 0.0666666);
void drawLineFromPoint(Graphics& surface, Point start, double angle, double length);
void drawDottedLineFromPoint(Graphics& surface, Point start, double angle, double dashLength, int count = 10);

/// The circle around a weapon that its arc starts from.
struct Muzzle {
    Point centre;
    double radius = 0;
};

/// Ends the arc on the target if it comes near, and otherwise where it leaves the screen.
ArcClip cannonClip(Muzzle muzzle, Point target, Rectangle screen);
/// Ends the arc on the right or the bottom edge of the box.
ArcClip ballistaClip(Muzzle muzzle, Rectangle box);

} // namespace ks::games
