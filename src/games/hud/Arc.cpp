/*
 * Draws a predicted flight as straight steps along a parabola. drawArc() works out the points and
 * hands each step to a clip, which may move its ends and says whether to draw it, skip it or stop.
 * The two clip makers share the rule that nothing is drawn inside the muzzle circle, and differ in
 * where they end the arc.
 */
#include "games/hud/Arc.h"

#include "math/MathEx.h"
#include "utils/GraphicsUtil.h"

namespace ks::games {

using math::MathEx;

namespace {

// Ends an arc that no clip stops: after about 33 seconds of flight with a step of 0.0666666, or 9
// with one of 0.018.
constexpr int MOST_STEPS = 500;
constexpr double SNAP_TO_TARGET = 50;

bool touches(const Rectangle& box, Point point) {
    return MathEx::isPointWithin(point.x, point.y, box.x, box.y, box.width, box.height);
}

/// None for a step that starts outside the circle.
std::optional<ArcStep> leaveMuzzle(const Muzzle& muzzle, Point& from, Point to) {
    if ((from - muzzle.centre).length() >= muzzle.radius)
        return std::nullopt;
    const Point outwards = to - muzzle.centre;
    if (outwards.length() < muzzle.radius)
        return ArcStep::SKIP;
    // Moves the start onto the circle, on the line from the centre to the step's end. With a
    // radius of 150, a step from 100 to 200 straight outwards is drawn from 150.
    from = muzzle.centre + outwards * (muzzle.radius / outwards.length());
    return ArcStep::DRAW;
}

} // namespace

ArcEnd drawArc(Graphics& surface, Point start, double angle, double speed, double gravity, const ArcClip& clip,
               double step) {
    const Point velocity = Point{speed, 0}.rotated(angle);
    ArcEnd end{.drawPos = start};
    std::optional<Point> pen;
    for (int count = 1; count <= MOST_STEPS; ++count) {
        const double time = count * step;
        // Computed from the start each time, so an end moved by a clip does not bend the rest of
        // the curve. A gravity of -300 gives 150 downwards after one second.
        end = {end.drawPos, start + velocity * time - Point{0, 0.5 * gravity * time * time}};
        const ArcStep verdict = clip ? clip(end.prevDrawPos, end.drawPos) : ArcStep::DRAW;
        if (verdict == ArcStep::DRAW || verdict == ArcStep::DRAW_AND_STOP) {
            // The pen is empty at first and falls behind after skipped steps or a moved start. In
            // these cases the line has to be taken up anew.
            if (pen != end.prevDrawPos)
                surface.moveTo(end.prevDrawPos);
            surface.lineTo(pen.emplace(end.drawPos));
        }
        if (verdict == ArcStep::DRAW_AND_STOP || verdict == ArcStep::STOP)
            break;
    }
    return end;
}

void drawLineFromPoint(Graphics& surface, Point start, double angle, double length) {
    surface.moveTo(start);
    surface.lineTo(start + Point{length, 0}.rotated(angle));
}

void drawDottedLineFromPoint(Graphics& surface, Point start, double angle, double dashLength, int count) {
    utils::GraphicsUtil::drawDashedLine(surface, start, angle, dashLength, dashLength, count);
}

ArcClip cannonClip(Muzzle muzzle, Point target, Rectangle screen) {
    return [=](Point& from, Point& to) {
        if (const auto verdict = leaveMuzzle(muzzle, from, to))
            return *verdict;
        // Tested after the muzzle, so a step that starts inside the circle cannot snap to the
        // target.
        if ((to - target).length() <= SNAP_TO_TARGET) {
            to = target;
            return ArcStep::DRAW_AND_STOP;
        }
        if (!touches(screen, from) && !touches(screen, to))
            return ArcStep::SKIP;
        // Leaving by the top or the left does not end the arc, since a high shot may come back
        // into view.
        return to.x > screen.right() || to.y > screen.bottom() ? ArcStep::DRAW_AND_STOP : ArcStep::DRAW;
    };
}

ArcClip ballistaClip(Muzzle muzzle, Rectangle box) {
    return [=](Point& from, Point& to) {
        if (const auto verdict = leaveMuzzle(muzzle, from, to))
            return *verdict;
        if (to.x <= box.right() && to.y <= box.bottom())
            return touches(box, from) || touches(box, to) ? ArcStep::DRAW : ArcStep::SKIP;
        // Both edges run through the bottom right corner, so that point and a direction define
        // either. With the right edge at 400, a step from x 390 to 410 is cut at 400.
        const Point alongEdge = to.x > box.right() ? Point{0, 1} : Point{1, 0};
        // A step that lies wholly beyond the edge, as one parallel to it does, has no crossing to be cut at.
        if (from.x <= box.right() && from.y <= box.bottom())
            to = MathEx::lineIntersectionPoint(from, to, box.bottomRight(), box.bottomRight() + alongEdge).value_or(to);
        return ArcStep::DRAW_AND_STOP;
    };
}

} // namespace ks::games
