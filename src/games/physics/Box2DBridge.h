#pragma once

#include "games/physics/Shape.h"

#include <box2d/box2d.h>

/// Conversions to Box2D's units and shapes. Mass is the same on both sides.
namespace ks::games::physics {

class Body;

constexpr double UNITS_PER_METRE = 50;

/// Box2D asserts on what is not finite and loses itself in what is huge, so both are tamed here.
float toFloat(double value);
inline float toMetres(double units) {
    return toFloat(units / UNITS_PER_METRE);
}
inline b2Vec2 toMetres(Point units) {
    return {toMetres(units.x), toMetres(units.y)};
}
inline Point toUnits(b2Vec2 metres) {
    return {metres.x * UNITS_PER_METRE, metres.y * UNITS_PER_METRE};
}

inline Body& bodyOf(b2Fixture& fixture) {
    return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}
inline size_t shapeIndexOf(b2Fixture& fixture) {
    return fixture.GetUserData().pointer;
}

/// Calls `use` with the Box2D shapes that together stand for `shape`.
void forEachSolidPart(const Shape& shape, const std::function<void(const b2Shape&)>& use);

} // namespace ks::games::physics
