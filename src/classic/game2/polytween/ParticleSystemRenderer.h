#pragma once

#include "classic/game2/polytween/IParticleSystemRenderer.h"
#include "platform/core/Geometry.h"

#include <limits>
#include <vector>

namespace ks::classic::game2::polytween {

/// Lists particle renderers, and renders those in view. The systems that use it share it with the engine.
class ParticleSystemRenderer : public IParticleSystemRenderer {
public:
    void destroy() override;
    void addParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer) override;
    void removeParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer, bool destroy = true) override;
    void beginUpdate(Ms fixedTime, double fixedDt) override;
    void update(Ms now, double dt, double fixedDt) override;
    void render() override;

    Rectangle& getViewBounds() { return view; }
    void setViewBounds(double left, double top, double right, double bottom);
    std::size_t totalRenderers() const { return renderers.size(); }

protected:
    bool isInView(const IParticleRenderer& renderer) const;

    /// Walked by index, because a particle's callback may emit more.
    std::vector<std::shared_ptr<IParticleRenderer>> renderers;

private:
    /// Everything right of and below the origin.
    static constexpr Rectangle DEFAULT_VIEW{0, 0, std::numeric_limits<double>::max(),
                                            std::numeric_limits<double>::max()};

    Rectangle view = DEFAULT_VIEW;
};

} // namespace ks::classic::game2::polytween
