#pragma once

#include "classic/physics/space/Space.h"

/// Short ways for game 2 to make spaces and bodies. Angles here are in degrees, and a null space adds the body
/// nowhere.
namespace ks::classic::physics::Physics {

enum SpaceType { BRUTE_FORCE, SORT_AND_SWEEP, SPACIAL_HASH };

/// Where a new body goes, and how it behaves there.
struct Placement {
    double x = 0;
    double y = 0;
    double angle = 0;
    bool isStatic = false;
    bool isFixed = false;
};

using BodyPtr = std::shared_ptr<RigidBody>;
using MaterialPtr = std::shared_ptr<Material>;

std::shared_ptr<Space> createSpace(SpaceType type, int fps = 30, int pps = 300, double gravity = 0,
                                   bool stepOnFrameRate = true);

/// Without shapes, and in no space.
BodyPtr createBody(bool isStatic = false, bool isFixed = false);
/// Places and turns the body, then adds it.
void addBody(Space* space, RigidBody& body, double x, double y, double angle = 0);

BodyPtr createBodyShape(Space* space, std::shared_ptr<GeometricShape> shape, Placement at = {});
BodyPtr createBodyShapeList(Space* space, const ShapeList& shapes, Placement at = {});
BodyPtr createBodyVerts(Space* space, const VertexList& vertices, const MaterialPtr& material, Placement at = {});
BodyPtr createBodyShapeVertList(Space* space, const std::vector<VertexList>& outlines, const MaterialPtr& material,
                                Placement at = {});
BodyPtr createBodyCircle(Space* space, const MaterialPtr& material, double radius, Placement at = {});
BodyPtr createBodyRectangle(Space* space, const MaterialPtr& material, double width = 50, double height = 100,
                            Placement at = {});
/// Four walls whose inner faces lie `inset` inside the edges of the area.
BodyPtr createBoundingBox(Space* space, Rectangle area, const MaterialPtr& material, double inset = 0,
                          bool isStatic = true, bool isFixed = false);

/// Pairs up x1, y1, x2, y2... Fewer than two whole pairs give no vertices, and an odd last number is ignored.
VertexList createPolygonVerts(const std::vector<double>& coordinates);

} // namespace ks::classic::physics::Physics
