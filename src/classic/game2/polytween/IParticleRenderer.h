#pragma once

#include "classic/game2/polytween/ParticleInit.h"
#include "platform/core/Geometry.h"

#include <memory>

namespace ks::classic::game2::polytween {

class IParticleSystemRenderer;
class Random;

/// The shown half of a particle. It is pooled and reused together with its particle.
class IParticleRenderer {
public:
    virtual ~IParticleRenderer() = default;

    virtual void destroy() = 0;
    /// Comes before `create` when the particle is reused.
    virtual void reset() = 0;
    virtual void create(const ParticleInit& init, std::shared_ptr<Particle> particle, Random& random) = 0;
    virtual void addedToRenderer(IParticleSystemRenderer& renderer) = 0;
    virtual void removedFromRenderer(IParticleSystemRenderer& renderer) = 0;
    /// After each fixed step, with the time at which it began.
    virtual void beginUpdate(Ms fixedTime, double fixedDt) = 0;
    /// Once a frame.
    virtual void update(Ms now, double dt, double fixedDt) = 0;
    /// Once a frame, while `bounds` is in view.
    virtual void render() = 0;

    /// Degrees.
    virtual double rotation() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual const Rectangle& bounds() const = 0;
    virtual Particle* particle() const = 0;
    virtual bool lerpValues() const = 0;
    virtual bool isActive() const = 0;

    /// These hold until the next `reset` or `create`.
    virtual void setOnAdded(RendererCallback callback) = 0;
    virtual void setOnRender(RendererCallback callback) = 0;
    virtual void setOnRemoved(RendererCallback callback) = 0;
};

} // namespace ks::classic::game2::polytween
