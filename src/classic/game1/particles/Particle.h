#pragma once

#include "classic/game1/particles/ParticleEmitterData.h"
#include "platform/core/Time.h"
#include "platform/display/Sprite.h"
#include "utils/time/PropertyModifier.h"

namespace ks::classic::game1 {

/// One speck of an effect, owned by its emitter. It is alive exactly while it is visible.
class Particle : public Sprite {
public:
    /// Takes the particles' part of an emitter's settings, and leaves at `speed` in the direction `degrees`.
    void init(const ParticleEmitterData& settings, double speed, double degrees);
    void start();
    /// Its age follows the clock `time`; its movement and its ramps follow `dt`.
    void update(uint32_t time, Seconds dt);
    void end();
    bool dead() const { return !visible(); }

    /// The speed and the direction of `v`. Setting either keeps the other.
    double velocity() const { return v.length(); }
    void setVelocity(double speed);
    double angle() const;
    void setAngle(double degrees);

    Point v;
    Point force;
    /// Degrees a second: of its spin, and of its steering.
    double angVel = 0;
    bool autoRotate = false;
    double drag = 1;
    double friction = 1;
    Millis life = 0;
    std::optional<Point> toPoint;
    Callback<Particle&> onStart, onUpdate, onComplete;

protected:
    void setUp() override;

private:
    void addRamp(double& value, const std::vector<double>& steps);
    void addColourRamps(const ParticleEmitterData& settings);
    void steer(Seconds dt);
    void show();

    std::optional<uint32_t> born;
    /// What the ramps move.
    ColorTransform colours;
    Point size;
    std::vector<utils::PropertyModifier> ramps;
};

} // namespace ks::classic::game1
