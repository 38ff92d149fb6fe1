#pragma once

#include "games/physics/Body.h"

#include <optional>

namespace ks::engine {
class Bundle;
}

namespace ks::games {

/// Reads the physics records of the prototype files. What is malformed is skipped.
struct PhysicsParser {
    static void deserializeBody(physics::Body& body, const engine::Bundle& bundle);
    static std::optional<physics::Shape> deserializeShape(const engine::Bundle& bundle);
    static physics::Material deserializeMaterial(const engine::Bundle& bundle);
    static physics::FluidProperties deserializeFluidProperties(const engine::Bundle& bundle);
};

} // namespace ks::games
