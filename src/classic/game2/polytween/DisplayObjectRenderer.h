#pragma once

#include "classic/game2/polytween/ParticleSystemRenderer.h"

namespace ks::inline platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace ks::inline platform

namespace ks::classic::game2::polytween {

/// Keeps the display objects of the particles that are in view on a layer, which belongs to the caller.
/// It takes only `DisplayObjectParticle`s.
class DisplayObjectRenderer : public ParticleSystemRenderer {
public:
    explicit DisplayObjectRenderer(std::weak_ptr<DisplayObjectContainer> layer) : containerVar(std::move(layer)) {}

    /// Newcomers go below everything on the layer.
    bool firstInFront = false;
    /// Newcomers go to a random depth.
    bool randomOrder = false;

    void destroy() override;
    void addParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer) override;
    void removeParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer, bool destroy = true) override;
    void update(Ms now, double dt, double fixedDt) override;

private:
    void show(const std::shared_ptr<DisplayObject>& object, DisplayObjectContainer& layer) const;
    static void hide(const IParticleRenderer& renderer);

    std::weak_ptr<DisplayObjectContainer> containerVar;
};

} // namespace ks::classic::game2::polytween
