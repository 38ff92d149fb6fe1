#pragma once

#include "classic/physics/dynamics/RigidBody.h"

#include <algorithm>
#include <cmath>

/// How hard a contact was, from 0 to 1, judged by how much a body's squared speed changed over the frame.
namespace ks::classic::game2::impact {

inline double ratio(const physics::RigidBody& body, double squaredSpeedBefore, double fullChange) {
    return std::min(1.0, std::abs(body.v.magnitude2() - squaredSpeedBefore) / fullChange);
}

/// For the body that takes the damage.
template <class Body>
double own(const Body& body) {
    return ratio(body, body.prevVel, 100'000);
}

/// The mean of the own ratio and that of what struck the body, which counts for a tenth as much.
template <class Body, class Other>
double between(const Body& body, const Other& other) {
    return (own(body) + ratio(other, other.prevVel, 1'000'000)) / 2;
}

/// Of the sound of the contact, by how much the body has been moving.
inline double volume(const physics::RigidBody& body, double loudest) {
    return std::clamp(std::abs(body.motion - 0.001) / 0.009, 0.1, loudest);
}

/// Each impact sound comes in so many variants.
inline constexpr int SOUND_VARIANTS = 3;

} // namespace ks::classic::game2::impact
