#pragma once

#include "engine/common/ParticleSystemPreset.h"
#include "platform/core/Geometry.h"

#include <optional>

namespace ks::engine {

/// One particle, and the two rules of its life. Each delta is the change in a second.
struct CustomParticle {
    /// None when the life that it draws is not positive.
    static std::optional<CustomParticle> born(const ParticleSystemPreset& preset, Point emitter);

    /// Never beyond the end of its life.
    void advance(Seconds dt, Point gravity);
    bool isSpent() const { return currentTime >= totalTime; }

    Seconds currentTime = 0;
    Seconds totalTime = 0;
    Point position;
    /// Where the emitter stood at the birth.
    Point start;
    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double scale = 1;
    double scaleDelta = 0;
    double rotation = 0;
    double rotationDelta = 0;
    ParticleColor colorArgb;
    ParticleColor colorArgbDelta;
};

} // namespace ks::engine
