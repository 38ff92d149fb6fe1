/*
 * Answers questions about the space and paints it by walking its lists from end to end, without
 * help from the broad phase, so a query costs time in proportion to the shapes present. Body
 * queries share `bodiesWhere`, which takes the test to apply; shape queries walk the moving list
 * and then the static one.
 */
#include "classic/physics/debug/DebugPainter.h"
#include "classic/physics/dynamics/joints/Joint.h"
#include "classic/physics/math/Ray.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/space/Space.h"

#include <algorithm>

namespace ks::classic::physics {
namespace {

std::vector<RigidBody*> bodiesWhere(const Space& space, bool includeStatic, auto wanted) {
    std::vector<RigidBody*> found;
    const auto search = [&](const IntrusiveList<RigidBody>& bodies) {
        for (RigidBody& body : bodies)
            if (wanted(body))
                found.push_back(&body);
    };
    search(space.activeBodies());
    if (includeStatic)
        search(space.staticBodies());
    return found;
}

} // namespace

bool Space::isBodyWithinCircle(const RigidBody& body, Vector2D centre, double radius) const {
    const Circle circle(radius, centre);
    // The collider needs an arbiter to fill. This one belongs to neither the pool nor the list, so
    // the query leaves the space's contacts alone.
    Arbiter scratch;
    // Stops at the first shape that touches; a body without shapes is never within the circle.
    return std::ranges::any_of(body.memberShapes(),
                               [&](const auto& shape) { return collider.collide(circle, *shape, scratch); });
}

std::vector<RigidBody*> Space::getBodiesWithinCircle(Vector2D centre, double radius, bool includeStatic) const {
    return bodiesWhere(*this, includeStatic,
                       [&](const RigidBody& body) { return isBodyWithinCircle(body, centre, radius); });
}

bool Space::castRay(Ray& ray) const {
    // Does not stop at a hit, because the ray gathers the result over all the shapes.
    for (const auto* shapes : {&movingShapes, &restingShapes})
        for (const GeometricShape& shape : *shapes)
            ray.testShape(shape);
    return ray.intersectInRange;
}

std::vector<RigidBody*> Space::castRayBodies(Ray& ray, bool includeStatic) const {
    return bodiesWhere(*this, includeStatic, [&](const RigidBody& body) { return body.intersectRay(ray); });
}

GeometricShape* Space::getShapeAtPoint(Vector2D point) const {
    // The first match in list order wins, so a static shape is found only where no moving one
    // lies.
    for (const auto* shapes : {&movingShapes, &restingShapes})
        for (GeometricShape& shape : *shapes)
            if (shape.ContainsPoint(point))
                return &shape;
    return nullptr;
}

void Space::paint(Graphics& surface, bool detail) const {
    const DebugPainter painter(surface, edition.debugStyle, debugColours, detail);
    for (const auto* shapes : {&movingShapes, &restingShapes})
        for (const GeometricShape& shape : *shapes)
            painter.draw(shape);
    // Joints and arbiters come after the shapes, so they are painted over them.
    for (const Joint& joint : jointList)
        painter.draw(joint);
    for (const Arbiter* arbiter = firstArbiter; arbiter; arbiter = arbiter->next)
        painter.draw(*arbiter);
}

} // namespace ks::classic::physics
