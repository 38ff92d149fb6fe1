/*
 * Connects shapes to bodies and rays. The concrete shapes supply UpdateShape and findEntry; the
 * code here feeds them the body's pose and passes the entry they find to the ray, which decides
 * whether it counts.
 */
#include "classic/physics/shapes/GeometricShape.h"

#include "classic/physics/dynamics/RigidBody.h"
#include "classic/physics/math/Ray.h"

namespace ks::classic::physics {

GeometricShape::GeometricShape(ShapeType type, Vector2D offset, double area, std::shared_ptr<Material> material)
    : shapeType(type), material(material ? std::move(material) : Material::defaultMaterial.clone()), offset(offset),
      area(area) {}

void GeometricShape::Update() {
    UpdateShape(body->p, body->rot);
}

bool GeometricShape::IntersectRay(Ray& ray) const {
    const auto hit = findEntry(ray);
    // Without an entry the ray is not told, so its recorded hits stay as they were.
    return hit && ray.reportResult(*this, hit->distance, hit->normal);
}

double GeometricShape::IntersectRayDistance(Ray& ray) const {
    const auto hit = findEntry(ray);
    return hit ? ray.reportDistance(*this, hit->distance, hit->normal) : MISS;
}

} // namespace ks::classic::physics
