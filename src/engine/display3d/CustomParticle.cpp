/*
 * Gives a particle its random start and then moves it along. All chance is spent in `born`, which
 * turns the drawn end values into rates per second. `advance` only adds these up over time, so
 * scale, rotation and colour reach their end values just as the life runs out.
 */
#include "engine/display3d/CustomParticle.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::engine {
namespace {

// Both ends of the scale are held to this, so the straight line between them stays above it too.
constexpr double SMALLEST_SCALE = 0.1;
constexpr double SMALLEST_RADIUS = 0.01;
constexpr double ParticleColor::*CHANNELS[] = {&ParticleColor::red, &ParticleColor::green, &ParticleColor::blue,
                                               &ParticleColor::alpha};

/// Particles have a source of their own, so that what is shown never changes what the simulation draws.
struct ParticleChance {
    RandomSource source{1};
};

} // namespace

std::optional<CustomParticle> CustomParticle::born(const ParticleSystemPreset& preset, Point emitter) {
    // A mean of 2, a variance of 0.5 and a draw of 0.75 give 2 + 0.5 * 0.5 = 2.25. Each call takes
    // a number even at zero variance, so reordering the calls changes the particles.
    const auto vary = [&chance = service<ParticleChance>().source](double mean, double variance) {
        return mean + variance * (chance.next() * 2 - 1);
    };
    const Seconds life = vary(preset.lifespan, preset.lifespanVariance);
    // Written as a negation so that NaN is turned away too. The rates below divide by `life`.
    if (!(life > 0))
        return std::nullopt;

    CustomParticle particle{.totalTime = life, .start = emitter};
    const Point inBox{vary(0, preset.emitterXVariance), vary(0, preset.emitterYVariance)};
    particle.position = emitter + Matrix::rotation(preset.emitterRotation).transform(inBox);

    const double angle = vary(preset.emitAngle, preset.emitAngleVariance);
    particle.velocity = Point{std::cos(angle), std::sin(angle)} * vary(preset.speed, preset.speedVariance);
    particle.radialAcceleration = vary(preset.radialAcceleration, preset.radialAccelerationVariance);
    particle.tangentialAcceleration = vary(preset.tangentialAcceleration, preset.tangentialAccelerationVariance);

    particle.scale = std::max(vary(preset.startScale, preset.startScaleVariance), SMALLEST_SCALE);
    const double endScale = std::max(vary(preset.endScale, preset.endScaleVariance), SMALLEST_SCALE);
    particle.scaleDelta = (endScale - particle.scale) / life;

    for (const auto channel : CHANNELS) {
        const double first = vary(preset.startColor.*channel, preset.startColorVariance.*channel);
        particle.colorArgb.*channel = first;
        particle.colorArgbDelta.*channel =
            (vary(preset.endColor.*channel, preset.endColorVariance.*channel) - first) / life;
    }

    particle.rotation = vary(preset.startRotation, preset.startRotationVariance);
    particle.rotationDelta = (vary(preset.endRotation, preset.endRotationVariance) - particle.rotation) / life;
    return particle;
}

void CustomParticle::advance(Seconds dt, Point gravity) {
    const Seconds left = totalTime - currentTime;
    // The end is assigned, not summed, so rounding cannot keep a particle from being spent. At 0.9
    // of 1 second, a `dt` of 0.25 moves it for the remaining 0.1.
    currentTime = dt < left ? currentTime + dt : totalTime;
    dt = std::min(dt, left);

    const Point away = position - start;
    // At the start point `away` is zero. The floor then prevents a division by zero, and neither
    // the radial nor the tangential push applies.
    const Point radial = away / std::max(away.length(), SMALLEST_RADIUS);
    const Point tangential{-radial.y, radial.x};
    // Velocity changes first, so the move below already uses the new one.
    velocity += (gravity + radial * radialAcceleration + tangential * tangentialAcceleration) * dt;
    position += velocity * dt;

    scale += scaleDelta * dt;
    rotation += rotationDelta * dt;
    for (const auto channel : CHANNELS)
        colorArgb.*channel += colorArgbDelta.*channel * dt;
}

} // namespace ks::engine
