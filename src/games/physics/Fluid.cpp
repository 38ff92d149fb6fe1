/*
 * Pushes a body up and slows it according to how much of its area lies inside a pool's fluid
 * shapes. Each pair of fluid shape and body shape is clipped in world coordinates, and the overlap
 * acts on the body by itself.
 */
#include "games/physics/Fluid.h"

#include <cmath>

namespace ks::games::physics {

namespace {

void immerse(Body& body, const Outline& wet, const FluidProperties& fluid, Point gravity, double seconds) {
    const double displacedMass = areaOf(wet) * fluid.density * MASS_PER_DENSE_AREA;
    if (displacedMass <= 0 || body.mass() <= 0)
        return;
    const Point lift = gravity * -displacedMass;
    body.applyForce(lift);

    // Shape inertias are about the body's origin, so the torque below is taken about the body's
    // position to match.
    double inertia = 0;
    for (const Shape& shape : body.shapes())
        inertia += shape.inertia();
    const double torque = (centroidOf(wet) - body.position()).cross(lift);
    // As a decay, drag can slow a light body to rest but never reverse it.
    const double kept = std::exp(-fluid.viscosity * displacedMass / body.mass() * seconds);
    body.setVelocity(body.velocity() * kept);
    body.setAngularVelocity((body.angularVelocity() + torque / inertia * seconds) * kept);
}

} // namespace

void applyFluid(const Body& pool, Body& body, Point gravity, double seconds) {
    for (const Shape& fluid : pool.shapes()) {
        if (!fluid.fluidEnabled)
            continue;
        const Outline basin = fluid.outlineAt(pool.position(), pool.rotation());
        for (const Shape& shape : body.shapes())
            if (!shape.filter.collidesWithNothing())
                immerse(body, clippedByOutline(shape.outlineAt(body.position(), body.rotation()), basin),
                        fluid.fluidProperties, gravity, seconds);
    }
}

} // namespace ks::games::physics
