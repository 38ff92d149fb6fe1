/*
 * Runs one effect in fixed steps: the emitter makes particles, forces act on them, and the dead
 * ones are pooled or destroyed. `update` lets the emitter work first, so that a particle appended
 * in its turn also moves in that step, and restarts the emitter when no particle is live and loops
 * remain. A pooled particle stays in `particles` and keeps its renderer in the map, so a new life
 * reuses both. The system renderer must still be there when particles are destroyed, because their
 * renderers are taken off it.
 */
#include "classic/game2/polytween/ParticleSystem.h"

#include "classic/game2/polytween/Emitter.h"
#include "classic/game2/polytween/IForce.h"
#include "classic/game2/polytween/Particle.h"
#include "classic/game2/polytween/ParticleRenderer.h"
#include "classic/game2/polytween/ParticleSystemRenderer.h"
#include "classic/game2/polytween/Random.h"
#include "math/MathEx.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ks::classic::game2::polytween {
namespace {

constexpr double FULL_TURN = 6.2831853;

} // namespace

void ParticleSystem::setUp() {
    setParticleInit(std::make_shared<ParticleInit>());
    setEmitter(std::make_shared<Emitter>());
    setRenderer(std::make_shared<ParticleSystemRenderer>());
}

void ParticleSystem::tearDown() {
    destroyAllParticles();
    forces.clear();
    paused = true;
    source.reset();
    systemRenderer.reset();
    spawnTemplate.reset();
}

void ParticleSystem::setParticleInit(std::shared_ptr<ParticleInit> init) {
    // A pooled particle would otherwise come back with the renderer that the old template's
    // `rendererClass` made.
    destroyAllParticles();
    spawnTemplate = std::move(init);
}

void ParticleSystem::setEmitter(std::shared_ptr<Emitter> emitter) {
    destroyAllParticles();
    source = std::move(emitter);
    source->registerParticleSystem(shared(this));
}

void ParticleSystem::setRenderer(std::shared_ptr<IParticleSystemRenderer> renderer) {
    // Comes before the switch, because the particles' renderers have to be taken off the old
    // system renderer.
    destroyAllParticles();
    systemRenderer = std::move(renderer);
}

void ParticleSystem::start(unsigned loops) {
    restart();
    // The run just begun counts as the first: with 3 loops, `update` restarts at counts 1 and 2
    // and lets the third run end.
    loopCnt = 1;
    loopsAsked = loops;
}

void ParticleSystem::restart() {
    if (isDestroyed())
        return;
    started = true;
    source->reset();
    source->start();
}

void ParticleSystem::stop() {
    started = false;
    if (source)
        source->stop();
}

bool ParticleSystem::isActive() const {
    return started && (loopCnt < loopsAsked || (source && source->isActive()) || !done);
}

void ParticleSystem::setBounds(const Rectangle& area, bool killOutOfBounds) {
    bounds = area;
    killsOutOfBounds = killOutOfBounds;
}

void ParticleSystem::removeForce(const std::shared_ptr<IForce>& force) {
    if (const auto found = std::ranges::find(forces, force); found != forces.end())
        forces.erase(found);
}

Particle* ParticleSystem::createParticle(double x, double y, std::optional<double> direction) {
    if (isDestroyed() || particles.size() >= maxParticles)
        return nullptr;
    const auto particle = takeParticle();
    // Equal old and new places keep a blending renderer from sliding the particle in from
    // elsewhere.
    particle->x = particle->prevX = x;
    particle->y = particle->prevY = y;
    particle->forceX = globalForce.x;
    particle->forceY = globalForce.y;
    if (!std::isnan(spawnTemplate->velocity))
        launch(*particle, direction);
    particle->create(*spawnTemplate, *generator);
    show(particle);
    return particle.get();
}

std::shared_ptr<Particle> ParticleSystem::takeParticle() {
    if (particlePool.empty())
        return particles.emplace_back(std::make_shared<Particle>());
    auto particle = std::move(particlePool.front());
    particlePool.pop_front();
    particle->isPooled = false;
    particle->reset();
    return particle;
}

void ParticleSystem::launch(Particle& particle, std::optional<double> direction) {
    const double middle = spawnTemplate->velocity, range = spawnTemplate->velocityRange;
    const double speed = std::isnan(range) ? middle : generator->range(middle - range, middle + range);
    const double radians = direction ? *direction * math::MathEx::DEG2RAD : randomUnit() * FULL_TURN;
    particle.dirX = std::cos(radians);
    particle.dirY = std::sin(radians);
    particle.setVelocity(speed);
}

void ParticleSystem::show(const std::shared_ptr<Particle>& particle) {
    // The reference stays valid if a callback emits and the map grows, as a rehash doesn't move
    // the elements of an unordered_map.
    auto& renderer = renderers[particle.get()];
    if (renderer)
        renderer->reset();
    else
        renderer = spawnTemplate->rendererClass ? spawnTemplate->rendererClass() : rendererOf<ParticleRenderer>();
    // Has to precede the adding, which in `ParticleRenderer` calls the `onAdded` that is set here.
    renderer->create(*spawnTemplate, particle, *generator);
    systemRenderer->addParticleRenderer(renderer);
}

void ParticleSystem::killAllParticles() {
    // Walks a copy, since a callback that emits during a kill could reallocate the list.
    for (const auto& particle : std::vector(particles))
        particle->kill();
}

void ParticleSystem::update(Ms step) {
    if (paused || isDestroyed())
        return;
    const double seconds = step * 0.001;
    source->update(step, seconds);
    for (const auto& force : forces)
        force->beginForce(step, seconds, particles, *this);
    // Backwards, so that erasing a dead particle doesn't shift those still to come, and one
    // appended meanwhile waits for the next step.
    for (std::size_t i = particles.size(); i-- > 0;)
        moveParticle(i, step, seconds);

    done = std::ranges::none_of(particles, &Particle::isLive);
    if (done && started && (loopCnt < loopsAsked || loopsAsked == 0)) {
        ++loopCnt;
        restart();
    }
    if (poolParticles)
        collectGarbage(step);
    for (const auto& force : forces)
        force->endForce(step, seconds, particles, *this);
}

void ParticleSystem::moveParticle(std::size_t index, Ms step, double seconds) {
    Particle& particle = *particles[index];
    if (particle.isLive()) {
        // Starts from the global force at each step, so that what the forces add doesn't pile up
        // from step to step.
        particle.forceX = globalForce.x;
        particle.forceY = globalForce.y;
        for (const auto& force : forces)
            force->applyForceToParticle(particle, *this);
    }
    particle.update(step, seconds, *generator);
    // A particle killed here for leaving the bounds stays listed until the next step retires it.
    if (!particle.isLive())
        retire(index);
    else if (killsOutOfBounds && !particle.isWithinBounds(bounds))
        particle.kill();
}

void ParticleSystem::retire(std::size_t index) {
    const auto particle = particles[index];
    // Pooled particles stay listed and come past at every step; without this they would be queued
    // again.
    if (particle->isPooled)
        return;
    if (poolParticles) {
        systemRenderer->removeParticleRenderer(renderers.at(particle.get()), false);
        particlePool.push_back(particle);
        particle->isPooled = true;
    } else {
        destroyParticle(*particle);
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void ParticleSystem::destroyParticle(Particle& particle) {
    if (const auto entry = renderers.extract(&particle))
        systemRenderer->removeParticleRenderer(entry.mapped(), true);
    particle.destroy();
}

void ParticleSystem::destroyAllParticles() {
    particlePool.clear();
    // The list is emptied first, so a callback that emits can't disturb the walk.
    for (const auto& particle : std::exchange(particles, {}))
        destroyParticle(*particle);
}

void ParticleSystem::collectGarbage(Ms step) {
    // A live particle sets the time back to 0. With steps of 33 ms and a delay of 2000, the pool
    // goes at the 61st step without one, at 2013 ms.
    garbageCollectionTime = done ? garbageCollectionTime + step : 0;
    if (done && garbageCollectionTime >= garbageCollectionDelay && !particles.empty()) {
        garbageCollectionTime = 0;
        destroyAllParticles();
    }
}

void ParticleSystem::paintDebug(Graphics& canvas) const {
    if (source)
        source->paint(canvas);
    for (const auto& force : forces)
        force->paint(canvas);
    if (bounds) {
        canvas.lineStyle(0.5, 0xFFFFFF);
        canvas.drawRect(bounds->x, bounds->y, bounds->width, bounds->height);
    }
}

} // namespace ks::classic::game2::polytween
