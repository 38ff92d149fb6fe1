#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <span>

class b2Contact;

namespace ks::games::physics {

class Body;

/// One point at which two shapes touched during the last step.
struct Contact {
    Point position;
    /// What the body that lists this contact received over the whole step.
    Point impulse;
    /// The angular impulse of rolling friction.
    double rollingImpulse = 0;
    /// The shapes did not touch in the step before.
    bool fresh = false;
};

/// What happened between a shape of one body and a shape of another during the last step.
struct Arbiter {
    enum class Kind { COLLISION, SENSOR };

    std::span<const Contact> contacts() const { return {points.data(), pointCount}; }

    Kind kind = Kind::COLLISION;
    Body* other = nullptr;
    std::array<Contact, 2> points{};
    size_t pointCount = 0;
    /// The contacts' impulses without friction, summed.
    Point pressure;
    /// Tells the pairs of shapes apart while the step runs.
    const b2Contact* source = nullptr;
};

} // namespace ks::games::physics
