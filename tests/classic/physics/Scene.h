/*
 * Shared fixture for the physics tests: a space with a ground, ways to add boxes and advance time,
 * and a tolerant vector comparison with readable failures. y grows downwards, so bodies above the
 * ground have negative y.
 */
#pragma once

#include "classic/physics/Physics.h"
#include "classic/physics/shapes/Polygon.h"

#include <gtest/gtest.h>

namespace ks::classic::physics {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Vector2D's namespace.
inline void PrintTo(const Vector2D& vector, std::ostream* out) {
    *out << vector.toString();
}

inline testing::AssertionResult near(Vector2D actual, Vector2D expected, double tolerance = 1e-6) {
    if (actual.distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    // A NaN distance fails the comparison above and ends here too.
    return testing::AssertionFailure() << actual.toString() << " is not " << expected.toString();
}

/// A space like game 2's, whose ground has its surface at y = 0.
struct Scene {
    explicit Scene(std::shared_ptr<Space> made = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200, 300))
        : space(std::move(made)) {
        space->defaultStaticBody().addShape(
            std::make_shared<Polygon>(Polygon::createRectangle(4000, 100), Vector2D{0, 50}));
    }

    // x and y are the centre: a box 20 high rests on the ground at y = -10.
    std::shared_ptr<RigidBody> box(double x, double y, double width = 20, double height = 20) const {
        return Physics::createBodyRectangle(space.get(), nullptr, width, height, {x, y});
    }

    // With the default space a frame is five physics steps.
    void frames(int count) const {
        for (int i = 0; i < count; ++i)
            space->step();
    }

    void steps(int count) const {
        for (int i = 0; i < count; ++i)
            space->physicsStep();
    }

    std::shared_ptr<Space> space;
};

} // namespace ks::classic::physics
