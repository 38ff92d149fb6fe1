/*
 * Turns a particle's stepped motion into a position, angle and age for display, and feeds these to
 * the template's tweens and callbacks. `create` binds a particle, `beginUpdate` notes the fixed
 * time and the particle's age, and `update` blends between the particle's previous and present
 * states. `beginUpdate` therefore has to run before the particle steps. Without `useLerp` the
 * present state is shown as it is.
 */
#include "classic/game2/polytween/ParticleRenderer.h"

#include "classic/game2/polytween/Particle.h"
#include "classic/game2/polytween/Random.h"
#include "math/MathEx.h"

#include <algorithm>

namespace ks::classic::game2::polytween {

void ParticleRenderer::destroy() {
    life = {};
    beingRendered = false;
}

void ParticleRenderer::reset() {
    // `beingRendered` stays as it is, since it follows the system renderer's add and remove calls
    // rather than the particle's life.
    life = {};
}

void ParticleRenderer::create(const ParticleInit& init, std::shared_ptr<Particle> particle, Random& random) {
    life = {.particle = particle,
            .lerpValues = init.useLerp,
            .tweener = init.tweener,
            .onAdded = init.onAdded,
            .onRender = init.onRender,
            .onRemoved = init.onRemoved};
    showAt(particle->x, particle->y, particle->rotation);
    rand1 = random.fastRandom();
    rand2 = random.fastRandom();
}

void ParticleRenderer::showAt(double x, double y, double radians) {
    life.renderX = x;
    life.renderY = y;
    life.renderRotation = radians * math::MathEx::RAD2DEG;
}

void ParticleRenderer::addedToRenderer(IParticleSystemRenderer&) {
    beingRendered = true;
    if (life.onAdded)
        life.onAdded(*this);
}

void ParticleRenderer::removedFromRenderer(IParticleSystemRenderer&) {
    beingRendered = false;
    if (life.onRemoved)
        life.onRemoved(*this);
}

void ParticleRenderer::beginUpdate(Ms fixedTime, double) {
    lastFixedTime = fixedTime;
    if (life.particle)
        prevElapsed = life.particle->elapsedTime;
}

void ParticleRenderer::update(Ms now, double, double fixedDt) {
    if (!beingRendered || !life.particle)
        return;
    const Particle& shown = *life.particle;
    double age = shown.elapsedTime;
    if (life.lerpValues) {
        // With steps of 40 ms, 10 ms after the last one t is 0.25, so a move from x 10 to 20 shows
        // at 12.5. The cap keeps a late frame from running past the newest position.
        const double t = std::min((static_cast<double>(now) - lastFixedTime) / fixedDt, 1.0);
        showAt(lerp(shown.prevX, shown.x, t), lerp(shown.prevY, shown.y, t),
               lerpAngle(shown.prevRotation, shown.rotation, t));
        age = lerp(prevElapsed, age, t);
    } else {
        showAt(shown.x, shown.y, shown.rotation);
    }
    box.x = life.renderX;
    box.y = life.renderY;

    // A dead particle gets no more tweens, so its last look stays.
    life.active = shown.isLive();
    if (life.active && life.tweener)
        life.tweener->tween(*this, shown.life, age);
}

void ParticleRenderer::render() {
    if (life.onRender)
        life.onRender(*this);
}

double ParticleRenderer::lerp(double a, double b, double t) {
    return math::MathEx::lerp(a, b, t);
}

double ParticleRenderer::lerpAngle(double a, double b, double t, bool degrees) {
    return math::MathEx::lerpAngle(a, b, t, degrees);
}

} // namespace ks::classic::game2::polytween
