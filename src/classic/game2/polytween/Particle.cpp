/*
 * Simulates one particle through a life that `create` begins and `kill` ends. Position and
 * direction are not set by `create`, so they have to come from the caller. Each `update` applies
 * force, friction and spin, then lets the tweener and the callback overrule the result. The values
 * from before the step stay in the `prev` fields.
 */
#include "classic/game2/polytween/Particle.h"

#include "classic/game2/polytween/Random.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ks::classic::game2::polytween {

using math::MathEx;

// Assigning a blank clears any field added later as well; whatever must outlast a life has to be
// copied here.
void Particle::reset() {
    Particle blank;
    blank.dirX = dirX;
    blank.dirY = dirY;
    blank.isActive = isActive;
    blank.isPooled = isPooled;
    *this = std::move(blank);
}

void Particle::create(const ParticleInit& init, Random& random) {
    // One draw serves every range, so a particle that lives longer also turns further. The second is a spare.
    const double draw = random.fastRandom();
    random.fastRandom();

    // The floor at 0 keeps a wide range from turning a negative life into a huge unsigned one. A
    // life of 0 ends at the first update.
    life = toUint32(std::max(0.0, spread(init.life, init.lifeRange, draw)));
    friction = spread(init.friction, init.frictionRange, draw);
    rotation = spread(init.rotation, init.rotationRange, draw) * MathEx::DEG2RAD;
    angVel = spread(init.angVel, init.angVelRange, draw) * MathEx::DEG2RAD;
    wiggle = init.wiggle * MathEx::DEG2RAD;
    autoRotate = init.autoRotate;
    onCreate = init.onCreate;
    onUpdate = init.onUpdate;
    onKill = init.onKill;
    tweener = init.tweener;

    // Set before the callback, so that a `kill` made from it lasts.
    isActive = true;
    if (onCreate)
        onCreate(*this);
}

void Particle::kill(bool notify) {
    isActive = false;
    // With both positions equal, nothing that blends between them shows further movement.
    prevX = x;
    prevY = y;
    if (notify && onKill)
        onKill(*this);
}

void Particle::update(Ms step, double seconds, Random& random) {
    if (!isLive())
        return;
    elapsedTime += step;
    // The last step only kills. With life 100 and steps of 33 the particle moves three times and
    // dies at the fourth, at 132.
    if (elapsedTime >= life) {
        kill();
        return;
    }

    prevX = x;
    prevY = y;
    prevRotation = rotation;
    if (wiggle != 0)
        turn(random.range(-wiggle, wiggle));
    // Friction acts once a step, not once a second: 0.9 leaves about 4% of the speed after 30
    // steps. The position then moves by the new velocity, not the old one.
    velX = (velX + forceX * seconds) * friction;
    velY = (velY + forceY * seconds) * friction;
    x += velX * seconds;
    y += velY * seconds;
    // With `autoRotate` the angle follows the velocity and `angVel` has no effect.
    rotation = autoRotate ? std::atan2(velY, velX) : rotation + angVel * seconds;

    // Comes after the motion, so a tweened field replaces what the step has just computed.
    if (tweener)
        tweener->tween(*this, life, elapsedTime);
    if (onUpdate)
        onUpdate(*this);
}

void Particle::turn(double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    // `exchange` stores the new `u` but hands back the old one, which `v` still needs. A quarter
    // turn takes (1, 0) to (0, 1).
    const auto rotate = [&](double& u, double& v) { v = sin * std::exchange(u, cos * u - sin * v) + cos * v; };
    rotate(velX, velY);
    rotate(dirX, dirY);
}

// Callbacks may own what they capture, so letting go of them here can free it before the particle
// itself goes.
void Particle::destroy() {
    tweener.reset();
    onCreate = onUpdate = onKill = nullptr;
}

double Particle::velocity() const {
    return std::hypot(velX, velY);
}

// Follows the stored direction, not the current motion: direction (0.6, 0.8) at speed 50 gives
// (30, 40), and whatever forces had added is lost.
void Particle::setVelocity(double speed) {
    velX = dirX * speed;
    velY = dirY * speed;
}

bool Particle::isWithinBounds(const std::optional<Rectangle>& bounds) const {
    return !bounds || bounds->contains({x, y});
}

// Angles are taken as radians here, whereas `create` converts them from degrees.
void Particle::setProperty(std::string_view name, double value) {
    static constexpr std::pair<std::string_view, double Particle::*> FIELDS[] = {{"x", &Particle::x},
                                                                                 {"y", &Particle::y},
                                                                                 {"velX", &Particle::velX},
                                                                                 {"velY", &Particle::velY},
                                                                                 {"forceX", &Particle::forceX},
                                                                                 {"forceY", &Particle::forceY},
                                                                                 {"dirX", &Particle::dirX},
                                                                                 {"dirY", &Particle::dirY},
                                                                                 {"friction", &Particle::friction},
                                                                                 {"rotation", &Particle::rotation},
                                                                                 {"angVel", &Particle::angVel},
                                                                                 {"wiggle", &Particle::wiggle}};
    if (name == "velocity")
        setVelocity(value);
    else
        setField(*this, FIELDS, name, value);
}

} // namespace ks::classic::game2::polytween
