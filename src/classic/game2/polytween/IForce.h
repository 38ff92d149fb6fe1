#pragma once

#include "classic/game2/polytween/Units.h"

#include <memory>
#include <span>

namespace ks::inline platform {
class Graphics;
}

namespace ks::classic::game2::polytween {

class Particle;
class ParticleSystem;

/// A further force on the particles of the systems that it is added to.
class IForce {
public:
    /// Live, dead and pooled ones alike.
    using Particles = std::span<const std::shared_ptr<Particle>>;

    virtual ~IForce() = default;

    /// Once a step, before any particle moves.
    virtual void beginForce(Ms step, double seconds, Particles particles, ParticleSystem& system) = 0;
    /// For each live particle, whose force holds the system's global force by then.
    virtual void applyForceToParticle(Particle& particle, ParticleSystem& system) = 0;
    virtual void endForce(Ms step, double seconds, Particles particles, ParticleSystem& system) = 0;
    virtual void paint(Graphics& canvas) const = 0;
};

} // namespace ks::classic::game2::polytween
