/*
 * Fires bursts of particles, gives each a start, scale, speed and direction, and afterwards moves
 * them and drops the dead. `start` makes the first burst and sets `running`; from then on each
 * `updateEx` runs the timed emission, sheds particles that are already dead, updates the others
 * and calls `onUpdate`. `startTime` and `lastEmission` stay empty until the first update after a
 * start, so the run is measured on the clock handed to `updateEx`, not from the call to `start`.
 */
#include "classic/game1/particles/ParticleEmitter.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace ks::classic::game1 {

using math::MathEx;

void ParticleEmitter::setUp() {
    Sprite::setUp();
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ParticleEmitter::emitPoint(Point point) {
    if (settings.emitPoints.empty())
        settings.emitPoint = point;
    else
        settings.emitPoints.front() = point;
}

void ParticleEmitter::start() {
    if (!settings.customEmit)
        emit(toInt32(MathEx::randRange(settings.minEmit, settings.maxEmit)));
    startTime.reset();
    lastEmission.reset();
    running = true;
    settings.onStart(*this);
}

void ParticleEmitter::stop() {
    running = false;
    settings.onComplete(*this);
}

// A count of 0 makes nothing but still calls `onEmit`. A factory that returns null ends the burst
// at once, without that call.
void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i) {
        const auto particle = makeParticle();
        if (!particle)
            return;
        double degrees = MathEx::randRange(settings.angle - settings.theta, settings.angle + settings.theta);
        // Must come before `init`, because a circle replaces `degrees` with the direction of the
        // start it picked.
        particle->setPosition(pickStart(degrees));
        particle->setScale(MathEx::randRange(givenOr(settings.minScale, 1), givenOr(settings.maxScale, 1)));
        particle->init(settings, MathEx::randRange(settings.minVel, settings.maxVel), degrees);
        // Both ends must be given: a range from 0 to 90 leaves `angVel` as `init` left it.
        if (settings.minAngVel != 0 && settings.maxAngVel != 0)
            particle->angVel = MathEx::randRange(settings.minAngVel, settings.maxAngVel);
        addChild(particle)->start();
        live.push_back(particle);
    }
    settings.onEmit(*this);
}

std::shared_ptr<Particle> ParticleEmitter::makeParticle() const {
    if (settings.baseClassObj)
        return settings.baseClassObj();
    const auto particle = make<Particle>();
    if (settings.classObj)
        particle->addChild(settings.classObj());
    return particle;
}

Point ParticleEmitter::pickStart(double& degrees) const {
    // The area is centred on the emitter: a width of 100 gives x from -50 to 50.
    if (settings.emitArea)
        return {settings.emitArea->x * (randomUnit() - 0.5), settings.emitArea->y * (randomUnit() - 0.5)};
    if (settings.emitLine.size() >= 2)
        return settings.emitLine[0] + (settings.emitLine[1] - settings.emitLine[0]) * randomUnit();
    if (!settings.emitPoints.empty())
        return settings.emitPoints[MathEx::randRangeInt(0, settings.emitPoints.size() - 1.0)];
    if (settings.emitPoint || settings.emitCircle == 0)
        return settings.emitPoint.value_or(Point{});
    // The particle starts on the radius along which it will leave, so `angle` and `theta` have no
    // effect here.
    degrees = MathEx::randRangeInt(0, 359);
    return Matrix::rotation(MathEx::degToRad(degrees)).transform({settings.emitCircle * randomUnit(), 0});
}

// Do not mix this with `updateEx` during a run, since `startTime` would then be compared with
// another clock.
void ParticleEmitter::update() {
    clock.update();
    updateEx(clock.elapsed(), clock.dt);
}

void ParticleEmitter::updateEx(uint32_t time, Seconds dt) {
    if (running)
        run(time);
    // Shedding comes before updating, so a particle that dies below stays in `live`, and keeps
    // `emitting` true, until the next call.
    std::erase_if(live, [](const auto& particle) {
        if (particle->dead())
            particle->removeFromParent();
        return particle->dead();
    });
    // By index, because a particle's callback may emit or clear.
    for (size_t i = 0; i < live.size(); ++i)
        live[i]->update(time, dt);
    settings.onUpdate(*this);
}

void ParticleEmitter::run(uint32_t time) {
    startTime = startTime.value_or(time);
    lastEmission = lastEmission.value_or(time);
    // The subtraction is unsigned, so it stays right when the clock wraps round.
    if (time - *startTime >= settings.life) {
        stop();
    } else if (!settings.customEmit && time - *lastEmission >= settings.emitTime) {
        // At most one burst an update, and the excess is not carried over: with an `emitTime` of
        // 33 and updates every 20 ms, bursts come every 40 ms.
        lastEmission = time;
        emit(toInt32(settings.minEmit + randomUnit() * settings.maxEmit));
    }
}

void ParticleEmitter::clear() {
    // The list is emptied before the first `end`, so a callback that emits adds to a new list and
    // not to the one being walked. `running` is left alone.
    for (const auto& particle : std::exchange(live, {})) {
        if (!particle->dead())
            particle->end();
        particle->removeFromParent();
    }
}

} // namespace ks::classic::game1
