#pragma once

#include "platform/core/Geometry.h"

#include <span>
#include <vector>

/// Geometry of convex outlines. They run clockwise on the screen, which makes their signed area positive.
namespace ks::games::physics {

using Outline = std::vector<Point>;

/// The smallest convex outline around the points, without collinear corners. Points that are not finite are
/// left out.
Outline convexHull(std::vector<Point> points);

Outline outlineOf(const Rectangle& rectangle);

/// The part of the outline behind the line through `onLine` whose normal is `outwards`.
Outline clippedByHalfPlane(const Outline& outline, Point onLine, Point outwards);
/// The same into `kept`, whose memory is reused: no allocation once it has grown.
void clipByHalfPlane(const Outline& outline, Point onLine, Point outwards, Outline& kept);

/// The part of the outline that lies at least `margin` inside `window`.
Outline clippedByOutline(Outline outline, const Outline& window, double margin = 0);

double areaOf(const Outline& outline);
Point centroidOf(const Outline& outline);
Rectangle boundsOf(std::span<const Point> points);

} // namespace ks::games::physics
