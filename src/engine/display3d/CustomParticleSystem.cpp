/*
 * Turns a preset and a texture into a stream of particles. `start` opens the emission, and each
 * `advanceTime` ages the live particles, drops the spent ones and only then emits, so that
 * newborns, which `emit` has already aged, are not moved twice. `_running` outlasts the emission
 * until the last particle has gone, which makes `COMPLETE` fire once for a run.
 */
#include "engine/display3d/CustomParticleSystem.h"

#include "platform/core/Numbers.h"
#include "platform/display/Painter.h"

#include <algorithm>

namespace ks::engine {
namespace {

/// The renderer's blend mode that comes closest to a pair of blend factors.
BlendMode blendModeOf(std::string_view source, std::string_view destination) {
    // The order decides for pairs that match twice: `destinationColor` with `one` is Multiply, not
    // Add.
    if (source == "destinationColor" || destination == "sourceColor")
        return BlendMode::Multiply;
    if (destination == "one")
        return BlendMode::Add;
    return destination == "oneMinusSourceColor" ? BlendMode::Screen : BlendMode::Normal;
}

SolidPaint tintOf(const ParticleColor& color) {
    // Unclamped, a channel of 1.2 would give 306 and spill into the next byte.
    const auto byte = [](double channel) { return toUint32(std::clamp(channel, 0.0, 1.0) * 255); };
    return {byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue), std::clamp(color.alpha, 0.0, 1.0)};
}

} // namespace

// A cap of 100 and a lifespan of 2 seconds give 50 births a second, which keeps about 100 alive. A
// negative cap counts as 0, and at a rate of 0 no birth ever falls due.
CustomParticleSystem::CustomParticleSystem(std::shared_ptr<ParticleSystemPreset> preset, Texture texture)
    : preset(preset), _texture(std::move(texture)), _capacity(std::max(preset->maxNumParticles, 0)),
      _birthsPerSecond(preset->lifespan > 0 ? _capacity / preset->lifespan : 0) {
    setBlendMode(blendModeOf(preset->blendModeSource, preset->blendModeDest));
}

void CustomParticleSystem::start(std::optional<Seconds> duration) {
    // A negative `emitterLifespan` means no end.
    _emissionLeft = duration.value_or(preset->emitterLifespan >= 0 ? preset->emitterLifespan : INFINITE);
    _running = true;
}

void CustomParticleSystem::advanceTime(Seconds dt) {
    for (CustomParticle& particle : _particles)
        particle.advance(dt, gravity());
    std::erase_if(_particles, [](const CustomParticle& particle) { return particle.isSpent(); });
    if (isEmitting())
        emit(dt);
    if (_running && !isEmitting() && _particles.empty()) {
        // Cleared before the event, so that a listener can start the system again.
        _running = false;
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void CustomParticleSystem::emit(Seconds dt) {
    // Only the part of the frame in which the emission lasted counts, so a burst is as large at any frame rate.
    const Seconds emitting = std::min(dt, _emissionLeft);
    _emissionLeft -= emitting;
    _birthsDue = std::min(_birthsDue + emitting * _birthsPerSecond, static_cast<double>(_capacity));
    // The count ends at or below zero: with 0.3 due, one particle is born and -0.7 is carried
    // over. A birth that fails, or finds the system full, still uses up its turn.
    for (; _birthsDue > 0; --_birthsDue) {
        auto particle = _particles.size() < _capacity ? CustomParticle::born(*preset, emitter) : std::nullopt;
        if (!particle)
            continue;
        // As old as it would be had it been born on time, which spreads a frame's births along their paths.
        particle->advance(_birthsDue / _birthsPerSecond, gravity());
        _particles.push_back(*particle);
    }
}

void CustomParticleSystem::paint(Painter& painter) const {
    const Matrix centring = Matrix::translation(-_texture.width() / 2, -_texture.height() / 2);
    for (const CustomParticle& particle : _particles) {
        Matrix placing = centring;
        // Centred on the origin first, the texture scales and turns about its middle.
        placing.scale(particle.scale, particle.scale).rotate(particle.rotation);
        placing.translate(particle.position.x, particle.position.y);
        painter.drawTexture(_texture, placing, tintOf(particle.colorArgb), true);
    }
}

std::optional<Rectangle> CustomParticleSystem::contentBounds() const {
    // Half the diagonal covers any rotation: 30 by 40 gives 25, and a reach of 50 at a scale of 2.
    const double radius = Point{_texture.width(), _texture.height()}.length() / 2;
    std::optional<Rectangle> box;
    for (const CustomParticle& particle : _particles) {
        const double reach = radius * particle.scale;
        extend(box, Rectangle{particle.position.x, particle.position.y}.inflated(reach, reach));
    }
    return box;
}

} // namespace ks::engine
