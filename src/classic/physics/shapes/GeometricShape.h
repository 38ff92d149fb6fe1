#pragma once

#include "classic/physics/dynamics/Material.h"
#include "classic/physics/shapes/AABB.h"

#include <cstdint>
#include <memory>

namespace ks::inline platform {
class Graphics;
}

namespace ks::classic::physics {

class Ray;
class RigidBody;

/// In the order in which a pair is handed to its collider.
enum ShapeType { CIRCLE_SHAPE, SEGMENT_SHAPE, POLYGON_SHAPE };

/// One piece of a body's outline, owned by that body. It keeps its geometry in the body's frame, and again in
/// the world as of its last update.
class GeometricShape {
public:
    static constexpr double areaMassRatio = 0.01;
    /// What `IntersectRayDistance` gives for a ray that passes by.
    static constexpr double MISS = -1;

    virtual ~GeometricShape() = default;
    GeometricShape(const GeometricShape&) = delete;
    GeometricShape& operator=(const GeometricShape&) = delete;

    /// The same measures and the same material object, on no body.
    virtual std::shared_ptr<GeometricShape> clone() const = 0;

    void registerBody(RigidBody* owner) { body = owner; }
    double mass() const { return area * areaMassRatio * material->density; }
    virtual double CalculateInertia(double mass, Vector2D offset) const = 0;

    /// Moves the world geometry to the pose of the body, which the shape must have.
    void Update();
    /// `rotation` is the cosine and the sine of the angle.
    virtual void UpdateShape(Vector2D position, Vector2D rotation) = 0;

    virtual bool ContainsPoint(Vector2D point) const = 0;
    /// Reports a hit to the ray; true when the ray accepted it.
    bool IntersectRay(Ray& ray) const;
    /// Reports a hit to the ray and gives its distance: `MISS` without a hit, infinity when the ray rejected it.
    double IntersectRayDistance(Ray& ray) const;

    /// Traces the outline, in the world or in the body's frame, with the surface's current line and fill.
    virtual void paint(Graphics& surface, bool world = true) const = 0;

    const ShapeType shapeType;
    AABB aabb;
    /// Links of the space's shape list.
    GeometricShape* next = nullptr;
    GeometricShape* prev = nullptr;
    RigidBody* body = nullptr;
    /// Given by the space that the shape joins; part of the identity of its contacts.
    uint32_t shapeID = 0;
    std::shared_ptr<Material> material;
    /// Of the shape's own frame from the body's origin.
    const Vector2D offset;
    const double area;
    /// The surface's own velocity, as of a conveyor belt.
    Vector2D surface_v;

protected:
    struct RayHit {
        double distance;
        std::optional<Vector2D> normal;
    };

    /// Without a material the shape gets a copy of the default one.
    GeometricShape(ShapeType type, Vector2D offset, double area, std::shared_ptr<Material> material);

    /// Where the ray enters the shape.
    virtual std::optional<RayHit> findEntry(const Ray& ray) const = 0;
};

using ShapeList = std::vector<std::shared_ptr<GeometricShape>>;

} // namespace ks::classic::physics
