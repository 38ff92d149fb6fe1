#pragma once

#include "classic/physics/math/Axis.h"
#include "classic/physics/shapes/GeometricShape.h"

namespace ks::classic::physics {

/// A convex polygon whose vertices run anticlockwise on the screen, as those of `createRectangle` do.
/// Axis i belongs to the edge from vertex i to the next.
class Polygon final : public GeometricShape {
public:
    explicit Polygon(VertexList vertices, Vector2D offset = {}, std::shared_ptr<Material> material = nullptr);

    static VertexList createRectangle(double width, double height);
    /// A regular polygon; `startAngle` is in radians.
    static VertexList createBlobConvexPoly(int count, double radius, double startAngle = 0);

    std::shared_ptr<GeometricShape> clone() const override;
    double CalculateInertia(double mass, Vector2D offset) const override;
    void UpdateShape(Vector2D position, Vector2D rotation) override;
    bool ContainsPoint(Vector2D point) const override;
    void paint(Graphics& surface, bool world = true) const override;

    /// How far the deepest world vertex lies in front of the line normal . p = distance.
    double valueOnAxis(Vector2D normal, double distance) const;

    /// As given to the constructor, without the offset.
    const VertexList& getVerts() const { return vertsList; }
    /// In the body's frame.
    const VertexList& verts() const { return localVerts; }
    const std::vector<Axis>& axes() const { return localAxes; }
    /// In the world.
    const VertexList& tVerts() const { return worldVerts; }
    const std::vector<Axis>& tAxes() const { return worldAxes; }

private:
    std::optional<RayHit> findEntry(const Ray& ray) const override;

    VertexList worldVerts;
    std::vector<Axis> worldAxes;
    VertexList localVerts;
    std::vector<Axis> localAxes;
    VertexList vertsList;
};

inline bool Polygon::ContainsPoint(Vector2D point) const {
    for (const Axis& axis : worldAxes)
        if (axis.separation(point) > 0)
            return false;
    return true;
}

inline double Polygon::valueOnAxis(Vector2D normal, double distance) const {
    double least = FAR_AWAY;
    for (const Vector2D vertex : worldVerts)
        least = std::min(least, normal.dot(vertex));
    return least - distance;
}

} // namespace ks::classic::physics
