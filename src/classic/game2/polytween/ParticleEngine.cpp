/*
 * Drives the particle systems in fixed steps, whatever the frame rate. `update` saves up real time
 * and spends it in ticks; each tick advances the systems and then informs the renderers, and
 * drawing follows once per call. Speed changes how much real time a tick costs, not how much time
 * a step simulates. Systems made here share the engine's random generator, and several may share a
 * renderer, which is listed once.
 */
#include "classic/game2/polytween/ParticleEngine.h"

#include "classic/game2/polytween/IParticleSystemRenderer.h"
#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/polytween/Random.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2::polytween {
namespace {

constexpr unsigned DEFAULT_FPS = 30;
constexpr unsigned UPDATES_PER_SEED = 30;

// Without the check, a renderer shared by two systems would be updated and drawn twice a frame.
template <class T>
void addOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace

ParticleEngine::ParticleEngine() : random(std::make_shared<Random>()) {
    init();
}

void ParticleEngine::init() {
    timeScale = 1;
    seedCntr = 0;
    setFps(DEFAULT_FPS);
}

void ParticleEngine::setFps(unsigned fps) {
    // The floor at 1 keeps the next line from dividing by 0.
    fixedFps = std::max(fps, 1u);
    fixedDt = 1000 / fixedFps;
    setSpeed(timeScale);
    // Makes the next `update` restart its clocks, so time saved up at the old rate is not spent at
    // the new one.
    primed = false;
}

void ParticleEngine::setSpeed(double speed) {
    timeScale = speed;
    // At 30 steps a second and speed 2, a tick costs 16 ms of real time. It must not be 0, or the
    // loop in `update` would never end.
    tick = std::max(toUint32(1000 / (fixedFps * speed)), 1u);
}

std::shared_ptr<ParticleSystem>
ParticleEngine::createParticleSystem(std::shared_ptr<ParticleInit> init, std::shared_ptr<Emitter> emitter,
                                     std::shared_ptr<IParticleSystemRenderer> renderer) {
    auto system = make<ParticleSystem>(random);
    if (init)
        system->setParticleInit(std::move(init));
    if (emitter)
        system->setEmitter(std::move(emitter));
    if (renderer)
        system->setRenderer(std::move(renderer));
    // Comes last, because adding lists the renderer that the system has at that moment.
    addParticleSystem(system);
    return system;
}

void ParticleEngine::addParticleSystem(const std::shared_ptr<ParticleSystem>& system) {
    if (system->isDestroyed())
        return;
    addOnce(systems, system);
    addOnce(renderers, system->renderer());
}

// Taken by value, so the system outlives its removal from the list even if the caller passed the
// list's own element.
void ParticleEngine::removeParticleSystem(std::shared_ptr<ParticleSystem> system, bool destroyRenderer) {
    if (std::erase(systems, system) == 0)
        return;
    const auto renderer = system->renderer();
    system->destroy();

    // A shared renderer stays until its last system leaves.
    const bool stillUsed = std::ranges::find(systems, renderer, &ParticleSystem::renderer) != systems.end();
    if (destroyRenderer && !stillUsed && std::erase(renderers, renderer) > 0)
        renderer->destroy();
}

void ParticleEngine::removeInactiveParticleSystems() {
    // Walks a copy, since removal changes the list. Systems that have not started yet are kept,
    // although they may be inactive too.
    for (const auto& system : std::vector(systems))
        if (system->hasStarted() && !system->isActive())
            removeParticleSystem(system);
}

void ParticleEngine::removeAllParticleSystems() {
    // The list is emptied before anything is destroyed, so code that runs meanwhile finds no dying
    // systems in it.
    for (const auto& system : std::exchange(systems, {}))
        system->destroy();
    for (const auto& renderer : std::exchange(renderers, {}))
        renderer->destroy();
}

void ParticleEngine::start() {
    // Walks a copy, so the list may change while the systems start.
    for (const auto& system : std::vector(systems))
        system->start();
}

void ParticleEngine::stop() {
    for (const auto& system : std::vector(systems))
        system->stop();
}

void ParticleEngine::pause() {
    // Only the systems are told. The engine's clock runs on with each `update`, so no backlog
    // waits for `resume`.
    std::ranges::for_each(systems, &ParticleSystem::pause);
}

void ParticleEngine::resume() {
    std::ranges::for_each(systems, &ParticleSystem::resume);
}

bool ParticleEngine::isActive() const {
    return std::ranges::any_of(systems, &ParticleSystem::isActive);
}

void ParticleEngine::setGlobalForce(double x, double y) {
    for (const auto& system : systems)
        system->setGlobalForce(x, y);
}

void ParticleEngine::paintDebug(Graphics& canvas) const {
    for (const auto& system : systems)
        system->paintDebug(canvas);
}

std::size_t ParticleEngine::totalParticles() const {
    std::size_t total = 0;
    for (const auto& system : systems)
        total += system->totalParticles();
    return total;
}

std::size_t ParticleEngine::totalPooledParticles() const {
    std::size_t total = 0;
    for (const auto& system : systems)
        total += system->totalPooledParticles();
    return total;
}

void ParticleEngine::update() {
    const Ms now = toUint32(ks::now());
    // Whatever a callback registers from here on takes part from the next update.
    const std::size_t systemCount = systems.size(), rendererCount = renderers.size();
    if (!std::exchange(primed, true)) {
        fixedElapsed = lastTime = now;
        // A full tick in hand makes the first update simulate one step at once, although `dt` is
        // 0.
        unspentTime = tick;
    }
    const Ms dt = now - std::exchange(lastTime, now);

    // With a tick of 33, 10 left over and a frame of 60, two steps run and 4 remain. The number of
    // steps has no limit, so a frame of one second is caught up in about 30.
    for (unspentTime += dt; unspentTime >= tick; unspentTime -= tick) {
        for (std::size_t i = 0; i < systemCount; ++i)
            systems[i]->update(fixedDt);
        for (std::size_t i = 0; i < rendererCount; ++i)
            renderers[i]->beginUpdate(fixedElapsed, fixedDt);
        // Advanced only after the renderers were told, as they expect the time at which the step
        // began.
        fixedElapsed += fixedDt;
    }
    for (std::size_t i = 0; i < rendererCount; ++i) {
        // Runs even when no step was due, so frames faster than the tick are still drawn.
        renderers[i]->update(now, dt, fixedDt);
        renderers[i]->render();
    }
    // Counts calls of `update`, not steps: the 30th, the 60th and so on bring a new seed.
    if (++seedCntr % UPDATES_PER_SEED == 0)
        random->generateSeed();
}

} // namespace ks::classic::game2::polytween
