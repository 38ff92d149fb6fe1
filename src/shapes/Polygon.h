#pragma once

#include "shapes/Segment.h"

#include <optional>
#include <string>
#include <vector>

namespace ks::shapes {

/// An ordered list of vertices. A value: a copy is a deep clone. Angles are radians.
struct Polygon {
    /// `clipped` clamps coordinates to this size.
    static constexpr double MAX_VALUE = 1000000;

    std::vector<Point> verts;

    Polygon() = default;
    explicit Polygon(std::vector<Point> verts) : verts(std::move(verts)) {}

    static std::vector<Point> rect(double x, double y, double width, double height);
    /// A rectangle centred on the origin.
    static std::vector<Point> box(double width, double height);
    /// `count` points on an ellipse centred on the origin.
    static std::vector<Point> blob(double width, double height, int count, double startAngle = 0);

    Polygon clone() const { return *this; }
    void clear() { verts.clear(); }

    bool isValid() const { return verts.size() > 2; }
    double getArea() const;
    /// +1 when the vertices run clockwise on the screen, -1 the other way, 0 without area.
    int getWinding() const;
    std::vector<Segment> getEdges(bool reversed = false) const;
    Rectangle getBounds() const;
    /// The mean of the vertices, which is not the centre of mass.
    Point getCenter() const;
    /// Exact for convex polygons only. Edges count as inside.
    bool contains(double x, double y) const;
    bool containsPoint(Point p) const { return contains(p.x, p.y); }

    void offset(double dx, double dy);
    void scale(double factor, Point centre);
    void scale(double factor) { scale(factor, getCenter()); }
    /// Clockwise on the screen.
    void rotate(double angle, Point centre);
    void rotate(double angle) { rotate(angle, getCenter()); }
    /// Drops every vertex that lies within `tolerance` of an earlier one on both axes.
    void removeDuplicates(double tolerance = 0.01);

    /// The part inside the convex polygon `clip`. With nothing left the result is none or a polygon without vertices,
    /// and a vertex may appear twice: test `isValid` after `removeDuplicates`.
    std::optional<Polygon> clipped(const Polygon& clip) const;

    /// Traces the outline in the surface's current line style and fill.
    void draw(Graphics& surface, bool markVertices = false) const;
    std::string toString() const;
};

} // namespace ks::shapes
