#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"

#include <functional>
#include <vector>

namespace ks::inline platform {
class DisplayObject;
}

namespace ks::classic::game1 {

class Particle;
class ParticleEmitter;

/// The settings of an emitter and its particles. A value that is 0, false or empty counts as not given, so a setting
/// whose default is not 0 cannot be made 0. Times are milliseconds, angles degrees, and speeds units a second.
struct ParticleEmitterData {
    /// Values at equal steps of a particle's life.
    using Ramp = std::vector<double>;

    /// Takes over what `given` gives. What it leaves out returns to its default if it has one, and else stays.
    /// The shortcuts `emitNum`, `vel`, `scale`, `hue` and `offset` win over the settings that they stand for.
    void read(const ParticleEmitterData& given);

    // The run. Defaults: 1000 ms, one particle every 33 ms.
    double life = 0;
    double minEmit = 0;
    double maxEmit = 0;
    double emitNum = 0;
    double emitTime = 0;
    /// Only `emit` makes particles.
    bool customEmit = false;

    /// The direction, and how far to either side of it a particle may leave.
    double angle = 0;
    double theta = 0;

    // Where particles start: by the first of these that is set. From a circle they head outwards.
    std::optional<Point> emitArea;
    std::vector<Point> emitLine;
    std::optional<Point> emitPoint;
    std::vector<Point> emitPoints;
    double emitCircle = 0;
    /// A point of the stage that particles steer for, at `angVel`, in place of obeying forces.
    std::optional<Point> emitToPoint;

    Callback<ParticleEmitter&> onStart, onUpdate, onComplete, onEmit;
    Callback<Particle&> pOnStart, pOnUpdate, pOnComplete;

    /// Makes the picture inside a plain particle.
    std::function<std::shared_ptr<DisplayObject>()> classObj;
    /// Makes the particle itself.
    std::function<std::shared_ptr<Particle>()> baseClassObj;

    // The particles. Defaults: 1000 ms, at a speed of 100.
    double pLife = 0;
    double minVel = 0;
    double maxVel = 0;
    double vel = 0;
    double xForce = 0;
    double yForce = 0;
    /// What is kept of the velocity, and of the force, at each update.
    double drag = 0;
    double friction = 0;
    bool autoRotate = false;
    double angVel = 0;
    double minAngVel = 0;
    double maxAngVel = 0;
    double minScale = 0;
    double maxScale = 0;

    Ramp alpha, scaleX, scaleY, scale;
    /// Factors of the colour channels, and what is added to them.
    Ramp redHue, greenHue, blueHue, hue;
    Ramp redOffset, greenOffset, blueOffset, offset;
    /// Flat colours, in place of the hues and offsets.
    std::vector<Rgb> color;
};

/// A setting, or its default where it is not given.
constexpr double givenOr(double value, double fallback) {
    return value != 0 && value == value ? value : fallback;
}

} // namespace ks::classic::game1
