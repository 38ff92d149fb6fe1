/*
 * Builds physics spaces and bodies from plain numbers. The body makers that take shapes, outlines
 * or sizes all lead to createBodyShapeList, which makes the body, adds its shapes, places it and
 * only then enters it in the space. A null space leaves the body complete but in no space, so the
 * caller can add it later.
 */
#include "classic/physics/Physics.h"

#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/BruteForceSpace.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "classic/physics/space/SpacialHashSpace.h"
#include "math/MathEx.h"

namespace ks::classic::physics::Physics {
namespace {

constexpr double WALL_THICKNESS = 100;

std::shared_ptr<Space> makeSpace(SpaceType type, int fps, int pps) {
    if (type == SORT_AND_SWEEP)
        return std::make_shared<SortAndSweepSpace>(fps, pps);
    if (type == SPACIAL_HASH)
        return std::make_shared<SpacialHashSpace>(fps, pps);
    // Any other type ends up here too.
    return std::make_shared<BruteForceSpace>(fps, pps);
}

} // namespace

std::shared_ptr<Space> createSpace(SpaceType type, int fps, int pps, double gravity, bool stepOnFrameRate) {
    auto space = makeSpace(type, fps, pps);
    space->masslessForce = {0, gravity};
    space->stepOnFrameRate = stepOnFrameRate;
    // Follows the settings, so the space is synced with its gravity and stepping mode in place.
    space->sync();
    return space;
}

BodyPtr createBody(bool isStatic, bool isFixed) {
    auto body = make<RigidBody>(isStatic ? RigidBody::STATIC_BODY : RigidBody::DYNAMIC_BODY);
    body->isFixed = isFixed;
    return body;
}

// Takes the angle in degrees. Position and angle are set before the body joins, so the space never
// holds it at a provisional place.
void addBody(Space* space, RigidBody& body, double x, double y, double angle) {
    body.setPosition(x, y);
    body.setAngle(math::MathEx::degToRad(angle));
    if (space)
        space->addRigidBody(body);
}

BodyPtr createBodyShapeList(Space* space, const ShapeList& shapes, Placement at) {
    auto body = createBody(at.isStatic, at.isFixed);
    for (const auto& shape : shapes)
        body->addShape(shape);
    addBody(space, *body, at.x, at.y, at.angle);
    return body;
}

BodyPtr createBodyShape(Space* space, std::shared_ptr<GeometricShape> shape, Placement at) {
    return createBodyShapeList(space, {std::move(shape)}, at);
}

BodyPtr createBodyShapeVertList(Space* space, const std::vector<VertexList>& outlines, const MaterialPtr& material,
                                Placement at) {
    ShapeList shapes;
    // Every outline becomes a polygon of the same body without an offset, so the coordinates are
    // relative to the body's position. All of them share one material.
    for (const VertexList& outline : outlines)
        shapes.push_back(std::make_shared<Polygon>(outline, Vector2D::zeroVect, material));
    return createBodyShapeList(space, shapes, at);
}

BodyPtr createBodyVerts(Space* space, const VertexList& vertices, const MaterialPtr& material, Placement at) {
    return createBodyShapeVertList(space, {vertices}, material, at);
}

BodyPtr createBodyCircle(Space* space, const MaterialPtr& material, double radius, Placement at) {
    return createBodyShape(space, std::make_shared<Circle>(radius, Vector2D::zeroVect, material), at);
}

BodyPtr createBodyRectangle(Space* space, const MaterialPtr& material, double width, double height, Placement at) {
    return createBodyVerts(space, Polygon::createRectangle(width, height), material, at);
}

BodyPtr createBoundingBox(Space* space, Rectangle area, const MaterialPtr& material, double inset, bool isStatic,
                          bool isFixed) {
    // Both kinds of wall are longer than the area by a thickness at each end, so they overlap at
    // the corners and leave no gap. An area of 800 by 600 gets uprights of 100 by 800 and level
    // walls of 1000 by 100.
    const VertexList upright = Polygon::createRectangle(WALL_THICKNESS, area.height + 2 * WALL_THICKNESS);
    const VertexList level = Polygon::createRectangle(area.width + 2 * WALL_THICKNESS, WALL_THICKNESS);
    // For a width of 800 and no inset, the offset is 450, which puts the inner face of a wall 100
    // thick at 400, right on the edge. An inset of 10 moves each wall 10 into the area.
    const Vector2D sideways{(area.width + WALL_THICKNESS) / 2 - inset, 0};
    const Vector2D downwards{0, (area.height + WALL_THICKNESS) / 2 - inset};
    const ShapeList walls{
        std::make_shared<Polygon>(upright, -sideways, material), std::make_shared<Polygon>(upright, sideways, material),
        std::make_shared<Polygon>(level, -downwards, material), std::make_shared<Polygon>(level, downwards, material)};
    return createBodyShapeList(
        space, walls,
        {.x = area.x + area.width / 2, .y = area.y + area.height / 2, .isStatic = isStatic, .isFixed = isFixed});
}

VertexList createPolygonVerts(const std::vector<double>& coordinates) {
    VertexList vertices;
    // Reads x and y in pairs and drops an odd number at the end: 1, 2, 3, 4, 5 gives (1, 2) and
    // (3, 4).
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2)
        vertices.push_back({coordinates[i], coordinates[i + 1]});
    // A single vertex makes no outline, so it counts as none.
    return vertices.size() < 2 ? VertexList{} : vertices;
}

} // namespace ks::classic::physics::Physics
