/*
 * Keeps a convex polygon twice, in the body's frame and in the world, with vertices and edge lines
 * at matching indices. The constructor fills both copies, and UpdateShape rewrites the world copy
 * from the local one. Rays are clipped against the world edge lines one after another. The vertex
 * order decides the sign of the area and which way the normals point.
 */
#include "classic/physics/shapes/Polygon.h"

#include "classic/physics/math/Ray.h"
#include "platform/display/Graphics.h"

#include <numbers>

namespace ks::classic::physics {
namespace {

/// A ray whose direction has less than this along a face's normal runs parallel to the face.
constexpr double PARALLEL = 1e-9;

// Sums each vertex's x times the y difference of its neighbours. A 2 by 2 rectangle from
// createRectangle gives four terms of -2, so -8 / -2 = 4; the opposite vertex order would give a
// negative area.
double shoelaceArea(const VertexList& vertices) {
    const size_t count = vertices.size();
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += vertices[(i + 1) % count].x * (vertices[(i + 2) % count].y - vertices[i].y);
    return sum / -2;
}

} // namespace

// The area is taken before the vertices are moved into `vertsList`, because a base is initialised
// ahead of the members.
Polygon::Polygon(VertexList vertices, Vector2D offset, std::shared_ptr<Material> material)
    : GeometricShape(POLYGON_SHAPE, offset, shoelaceArea(vertices), std::move(material)),
      vertsList(std::move(vertices)) {
    for (size_t i = 0; i < vertsList.size(); ++i) {
        const Vector2D from = vertsList[i] + offset;
        const Vector2D to = vertsList[(i + 1) % vertsList.size()] + offset;
        // The edge from (-1, -1) to (-1, 1) runs along (0, 2), which turns into the normal (-1,
        // 0), away from the inside.
        const Vector2D normal = (to - from).rightHandNormal().normalize();
        localVerts.push_back(from);
        localAxes.push_back({normal, normal.dot(from)});
    }
    worldVerts = localVerts;
    worldAxes = localAxes;
}

VertexList Polygon::createRectangle(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    return {{-x, -y}, {-x, y}, {x, y}, {x, -y}};
}

VertexList Polygon::createBlobConvexPoly(int count, double radius, double startAngle) {
    VertexList vertices;
    // The angle falls as i grows, which runs anticlockwise with y downwards, as outward normals
    // need.
    for (int i = 0; i < count; ++i)
        vertices.push_back(Vector2D::forAngle(-2 * std::numbers::pi * i / count + startAngle) * radius);
    return vertices;
}

std::shared_ptr<GeometricShape> Polygon::clone() const {
    return std::make_shared<Polygon>(vertsList, offset, material);
}

// The vertices already hold the shape's offset, so a body counts it twice. Every trebuchet is tuned to that.
double Polygon::CalculateInertia(double mass, Vector2D offset) const {
    double weighted = 0;
    double weights = 0;
    for (size_t i = 0; i < localVerts.size(); ++i) {
        const Vector2D from = localVerts[i] + offset;
        const Vector2D to = localVerts[(i + 1) % localVerts.size()] + offset;
        // Twice the signed area of the triangle between the origin and this edge. The sign cancels
        // in the final quotient: a centred 2 by 2 square gives 32 / (6 * 8), two thirds of the
        // mass.
        const double weight = to.cross(from);
        weighted += weight * (from.dot(from) + from.dot(to) + to.dot(to));
        weights += weight;
    }
    return mass * weighted / (6 * weights);
}

void Polygon::UpdateShape(Vector2D position, Vector2D rotation) {
    AABB box = AABB::inverted(FAR_AWAY);
    for (size_t i = 0; i < localVerts.size(); ++i) {
        const Vector2D vertex = position + localVerts[i].rotateByVector(rotation);
        const Vector2D normal = localAxes[i].n.rotateByVector(rotation);
        worldVerts[i] = vertex;
        // Turning the normal and the edge together leaves n . p unchanged, so only the body's
        // shift along the normal is added to d.
        worldAxes[i] = {normal, position.dot(normal) + localAxes[i].d};
        box.expand(vertex);
    }
    aabb = box;
}

std::optional<GeometricShape::RayHit> Polygon::findEntry(const Ray& ray) const {
    // `entry` and `exit` bound the stretch of ray inside the edge lines seen so far. For a 2 by 2
    // square at the origin and a ray from (-5, 0) along (1, 0), they end at 4 and 6.
    double entry = 0;
    double exit = ray.range;
    const Axis* face = nullptr;
    for (size_t i = 0; i < worldAxes.size(); ++i) {
        const double depth = (worldVerts[i] - ray.origin).dot(worldAxes[i].n);
        const double approach = ray.direction.dot(worldAxes[i].n);
        if (std::abs(approach) < PARALLEL) {
            // A parallel ray that starts outside this edge can't get in; one that starts inside is
            // not limited by it.
            if (depth < 0)
                return std::nullopt;
            continue;
        }
        const double crossing = depth / approach;
        if (approach < 0 ? crossing > exit : crossing < entry)
            return std::nullopt;
        if (approach > 0) {
            exit = std::min(exit, crossing);
        } else if (crossing > entry) {
            entry = crossing;
            face = &worldAxes[i];
        }
    }
    // No edge was crossed inwards ahead of the origin, as when the ray starts inside, so there is
    // no hit.
    if (!face)
        return std::nullopt;
    return RayHit{-face->separation(ray.origin) / ray.direction.dot(face->n), face->n};
}

void Polygon::paint(Graphics& surface, bool world) const {
    const VertexList& outline = world ? worldVerts : localVerts;
    if (outline.empty())
        return;
    // Starting at the last vertex lets the loop close the outline.
    surface.moveTo(outline.back().x, outline.back().y);
    for (const Vector2D vertex : outline)
        surface.lineTo(vertex.x, vertex.y);
}

} // namespace ks::classic::physics
