#pragma once

#include "engine/dynamics/ISerializable.h"
#include "platform/core/Time.h"

#include <numbers>
#include <string>

namespace ks::engine {

/// Each channel is a fraction, 1 being full intensity.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

/// How a particle system emits, and how its particles move, grow, turn and change colour. Each value is drawn from
/// within its variance either side. Angles are radians here and degrees in a bundle; lengths are world units.
struct ParticleSystemPreset final : ISerializable {
    /// Writes nothing: presets are only ever read.
    void serialize(Bundle&) const override {}
    void deserialize(const Bundle& bundle) override;

    /// How long it emits. Negative means endless.
    Seconds emitterLifespan = -1;
    // The spawn box: half its width, half its height, and how it is turned.
    double emitterXVariance = 0;
    double emitterYVariance = 0;
    double emitterRotation = 0;
    double emitAngle = 0;
    double emitAngleVariance = 2 * std::numbers::pi;
    /// The most that are alive at once, and so the number emitted in one `lifespan`.
    int maxNumParticles = 100;

    Seconds lifespan = 1;
    Seconds lifespanVariance = 0;
    double startScale = 1;
    double startScaleVariance = 0;
    double endScale = 1;
    double endScaleVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;

    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    /// Away from where the emitter stood at the particle's birth.
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;

    // The names of the two blend factors; empty for ordinary blending.
    std::string blendModeSource;
    std::string blendModeDest;

    ParticleColor startColor{1, 1, 1, 1};
    ParticleColor startColorVariance;
    ParticleColor endColor{1, 1, 1, 1};
    ParticleColor endColorVariance;
};

} // namespace ks::engine
