#pragma once

#include "classic/game2/polytween/ParticleInit.h"
#include "classic/game2/polytween/TweenTarget.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <optional>

namespace ks::classic::game2::polytween {

class Random;

/// The simulated half of a particle; its renderer shows it. Its system owns it, and pools it between lives.
class Particle : public TweenTarget {
public:
    Ms elapsedTime = 0, life = 0;
    double x = 0, y = 0, prevX = 0, prevY = 0;
    /// Units a second, and the acceleration of the coming step.
    double velX = 0, velY = 0, forceX = 0, forceY = 0;
    /// The unit direction of the start velocity.
    double dirX = 0, dirY = 0;
    double friction = 1;
    /// Radians.
    double rotation = 0, prevRotation = 0, angVel = 0, wiggle = 0;
    bool autoRotate = false;
    std::shared_ptr<const PropertyTweener> tweener;
    ParticleCallback onCreate, onUpdate, onKill;
    bool isActive = false, isPooled = false;

    /// Forgets the last life, except for its direction.
    void reset();
    void create(const ParticleInit& init, Random& random);
    void kill(bool notify = true);
    void update(Ms step, double seconds, Random& random);
    void destroy();

    bool isLive() const { return isActive && !isPooled; }
    double velocity() const;
    void setVelocity(double speed);
    bool isWithinBounds(const std::optional<Rectangle>& bounds) const;

    void setProperty(std::string_view name, double value) override;

private:
    void turn(double radians);
};

} // namespace ks::classic::game2::polytween
