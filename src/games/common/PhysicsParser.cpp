/*
 * Turns nested bundles into physics bodies, shapes, materials and fluids. A body is filled in
 * place: each shape record yields its geometry first, then its own material and fluid. Only after
 * that are the material and fluid of the body as a whole set, on a body that already has its
 * shapes. Results are passed back by value, and no state is kept between calls.
 */
#include "games/common/PhysicsParser.h"

#include "engine/dynamics/Bundle.h"
#include "platform/core/Numbers.h"

namespace ks::games {

using engine::Bundle;
using physics::Shape;

namespace {

// Accepts exactly one comma, so the first and the last found must be the same. "3,4" gives (3, 4),
// while "3" and "1,2,3" give nothing.
std::optional<Point> parsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos || comma != text.rfind(','))
        return {};
    return Point{parseNumber(text.substr(0, comma)), parseNumber(text.substr(comma + 1))};
}

std::optional<Shape> readGeometry(const Bundle& bundle) {
    const auto type = bundle.getString("type");
    if (type == "circle" && bundle.contains("radius")) {
        const auto centre = parsePoint(bundle.getString("position").value_or(""));
        return Shape::circle(bundle.getFloat("radius"), centre.value_or(Point{}));
    }
    if (type == "polygon" && bundle.contains("verts")) {
        std::vector<Point> corners;
        // An entry that does not parse is left out and the rest keep their order: four entries
        // with one malformed give three corners.
        for (const std::string& text : bundle.strings("verts"))
            if (const auto corner = parsePoint(text))
                corners.push_back(*corner);
        return Shape::polygon(std::move(corners));
    }
    return {};
}

} // namespace

void PhysicsParser::deserializeBody(physics::Body& body, const Bundle& bundle) {
    for (const auto& record : bundle.bundles("shapes"))
        if (auto shape = deserializeShape(*record))
            body.addShape(std::move(*shape));
    if (const auto material = bundle.getBundle("material"))
        body.setShapeMaterials(deserializeMaterial(*material));
    if (const auto fluid = bundle.getBundle("fluidProperties"))
        body.setShapeFluidProperties(deserializeFluidProperties(*fluid));
    // Without the key, the body keeps the setting it came with.
    if (bundle.contains("allowRotation"))
        body.setAllowRotation(bundle.getBool("allowRotation"));
}

std::optional<Shape> PhysicsParser::deserializeShape(const Bundle& bundle) {
    auto shape = readGeometry(bundle);
    if (!shape)
        return {};
    if (const auto material = bundle.getBundle("material"))
        shape->material = deserializeMaterial(*material);
    // The fluid record is looked at only when "fluidEnabled" itself could be read.
    if (bundle.read("fluidEnabled", shape->fluidEnabled))
        if (const auto fluid = bundle.getBundle("fluidProperties"))
            shape->fluidProperties = deserializeFluidProperties(*fluid);
    return shape;
}

physics::Material PhysicsParser::deserializeMaterial(const Bundle& bundle) {
    // The results of the reads are ignored, so each key is optional.
    physics::Material material;
    bundle.read("elasticity", material.elasticity);
    bundle.read("dynamicFriction", material.dynamicFriction);
    bundle.read("staticFriction", material.staticFriction);
    bundle.read("density", material.density);
    bundle.read("rollingFriction", material.rollingFriction);
    return material;
}

physics::FluidProperties PhysicsParser::deserializeFluidProperties(const Bundle& bundle) {
    physics::FluidProperties fluid;
    bundle.read("density", fluid.density);
    bundle.read("viscosity", fluid.viscosity);
    return fluid;
}

} // namespace ks::games
