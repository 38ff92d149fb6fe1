#pragma once

#include "classic/game2/polytween/Units.h"

#include <memory>

namespace ks::classic::game2::polytween {

class IParticleRenderer;

/// Shows the particles of one or more systems. The engine drives it.
class IParticleSystemRenderer {
public:
    virtual ~IParticleSystemRenderer() = default;

    /// Destroys the listed particle renderers. The system renderer itself can be used again.
    virtual void destroy() = 0;
    virtual void addParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer) = 0;
    virtual void removeParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer, bool destroy = true) = 0;
    virtual void beginUpdate(Ms fixedTime, double fixedDt) = 0;
    virtual void update(Ms now, double dt, double fixedDt) = 0;
    virtual void render() = 0;
};

} // namespace ks::classic::game2::polytween
