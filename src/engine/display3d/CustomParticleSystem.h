#pragma once

#include "engine/display3d/CustomParticle.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace ks::engine {

/// Emits, moves and draws the particles of one preset and texture. It stays at its layer's origin while its emitter
/// moves, and dispatches `Event::COMPLETE` once the emission has ended and no particle is left.
class CustomParticleSystem : public DisplayObject {
public:
    /// The rate, the cap and the blending are taken from the preset now.
    CustomParticleSystem(std::shared_ptr<ParticleSystemPreset> preset, Texture texture);

    /// Without a duration it emits for the preset's `emitterLifespan`.
    void start(std::optional<Seconds> duration = std::nullopt);
    /// Live particles go on.
    void stop() { _emissionLeft = 0; }
    void advanceTime(Seconds dt);

    bool isEmitting() const { return _emissionLeft > 0; }
    const std::vector<CustomParticle>& particles() const { return _particles; }

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override;

    /// Changes apply to later births, and those of gravity to live particles too.
    std::shared_ptr<ParticleSystemPreset> preset;
    Point emitter;

private:
    void emit(Seconds dt);
    Point gravity() const { return {preset->gravityX, preset->gravityY}; }

    Texture _texture;
    std::size_t _capacity;
    double _birthsPerSecond;
    std::vector<CustomParticle> _particles;
    Seconds _emissionLeft = 0;
    /// The fraction of a birth that is carried over to the next advance.
    double _birthsDue = 0;
    bool _running = false;
};

} // namespace ks::engine
