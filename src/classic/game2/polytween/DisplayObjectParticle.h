#pragma once

#include "classic/game2/polytween/ParticleRenderer.h"

#include <cstdint>
#include <memory>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::classic::game2::polytween {

/// Shows a particle as a display object, which it makes at its first `create` and keeps through every reuse.
/// Without a display object the accessors read their defaults and ignore what is written.
class DisplayObjectParticle : public ParticleRenderer {
public:
    std::shared_ptr<DisplayObject> displayObject;
    bool randomFrame = false;
    bool killOnLastFrame = false;

    void destroy() override;
    void reset() override;
    void create(const ParticleInit& init, std::shared_ptr<Particle> particle, Random& random) override;
    void update(Ms now, double dt, double fixedDt) override;
    void render() override;

    /// The mean of the two scales.
    double scale() const { return (scaleX() + scaleY()) / 2; }
    double scaleX() const { return displayObject ? displayObject->scaleX() : 1; }
    double scaleY() const { return displayObject ? displayObject->scaleY() : 1; }
    std::uint32_t tint() const { return tintColour; }
    unsigned redTint() const { return tintColour >> 16 & 0xFF; }
    unsigned greenTint() const { return tintColour >> 8 & 0xFF; }
    unsigned blueTint() const { return tintColour & 0xFF; }
    double tintAmount() const { return tintStrength; }
    double alpha() const { return displayObject ? displayObject->alpha() : 1; }
    double width() const { return displayObject ? displayObject->width() : 0; }
    double height() const { return displayObject ? displayObject->height() : 0; }

    /// Writes any of the values above by its name. A channel is only taken while there is some tint.
    void setProperty(std::string_view name, double value) override;

private:
    void startClip(const ParticleInit& init);
    void applyLook(const ParticleInit& init);
    void applySize(const ParticleInit& init);
    void setTintChannel(int shift, double level);
    void applyTint();
    void place();

    /// The display object, when it has frames.
    MovieClip* clip = nullptr;
    std::uint32_t tintColour = 0xFFFFFFFF;
    double tintStrength = 0;
};

} // namespace ks::classic::game2::polytween
