#pragma once

#include "platform/display/Figure.h"
#include "platform/display/StageQuality.h"

#include <array>
#include <span>
#include <vector>

/// Turns outlines into quads for the GPU. Edges are smoothed by a strip, at most one pixel wide, in which the coverage
/// falls to nothing, so the cost follows the number of corners and not the area covered. Everything is in pixels.
namespace ks::inline platform {

/// An outline with its curves already flattened. No point repeats the one before it.
struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

struct MeshCorner {
    Point at;
    double coverage = 1;
};

/// Corners in order around the quad; a triangle repeats one.
using MeshQuad = std::array<MeshCorner, 4>;
using Mesh = std::vector<MeshQuad>;

/// Room that filling uses again from one figure to the next; nothing in it lasts beyond a call.
struct FillRoom {
    std::vector<const std::vector<Point>*> outlines;
    /// Each outline's inside, within its smoothing strip, and the strip's outer side.
    std::vector<std::vector<Point>> insides;
    std::vector<Point> outside;
};

/// The width of the smoothing strip at a quality: none leaves the edges hard, one pixel smooths them fully.
double smoothingStripOf(StageQuality quality);

/// Fills by the even-odd rule; open contours are taken as closed.
void appendFill(Mesh& mesh, std::span<const Contour> contours, FillRoom& room, double strip);
void appendStroke(Mesh& mesh, const Contour& contour, const LineStyle& style, double width, double strip);

/// The unit vector at a right angle to the way from `from` to `to`.
Point sidewaysOf(Point from, Point to);
/// The offset that moves two joined edges, with these unit normals, each by one pixel.
Point miterOf(Point normalBefore, Point normalAfter);

} // namespace ks::inline platform
