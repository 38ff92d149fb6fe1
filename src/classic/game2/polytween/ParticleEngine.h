#pragma once

#include "classic/game2/polytween/Units.h"

#include <memory>
#include <vector>

namespace ks::inline platform {
class Graphics;
}

namespace ks::classic::game2::polytween {

class Emitter;
class IParticleSystemRenderer;
class ParticleSystem;
class Random;
struct ParticleInit;

/// Steps a module's particle systems at a fixed rate, whatever the frame rate, and drives their renderers.
/// The module's context owns it, so it outlives the levels.
class ParticleEngine {
public:
    ParticleEngine();

    /// Puts the clock back to 30 steps a second at speed 1. The systems stay.
    void init();
    unsigned fps() const { return fixedFps; }
    /// At least 1. The next update starts the clock afresh.
    void setFps(unsigned fps);
    double speed() const { return timeScale; }
    void setSpeed(double speed);

    /// Registers a new system, not yet started. It keeps its default for each part that is not given.
    std::shared_ptr<ParticleSystem> createParticleSystem(std::shared_ptr<ParticleInit> init = nullptr,
                                                         std::shared_ptr<Emitter> emitter = nullptr,
                                                         std::shared_ptr<IParticleSystemRenderer> renderer = nullptr);
    void addParticleSystem(const std::shared_ptr<ParticleSystem>& system);
    /// Destroys a registered system, and if asked its renderer, unless another system uses that.
    void removeParticleSystem(std::shared_ptr<ParticleSystem> system, bool destroyRenderer = true);
    /// Removes the systems that were started and have run their course.
    void removeInactiveParticleSystems();
    void removeAllParticleSystems();

    void start();
    void stop();
    void pause();
    void resume();
    bool isActive() const;
    void setGlobalForce(double x, double y);
    void paintDebug(Graphics& canvas) const;

    std::size_t totalActiveParticles() const { return totalParticles() - totalPooledParticles(); }
    std::size_t totalParticles() const;
    std::size_t totalPooledParticles() const;
    std::size_t totalParticleSystems() const { return systems.size(); }
    std::size_t totalRenderers() const { return renderers.size(); }

    /// Once a frame. Callbacks may add systems meanwhile, but must not remove any.
    void update();

private:
    std::vector<std::shared_ptr<ParticleSystem>> systems;
    std::vector<std::shared_ptr<IParticleSystemRenderer>> renderers;
    std::shared_ptr<Random> random;

    unsigned fixedFps = 0;
    double timeScale = 1;
    /// The particle time that a step advances, and the real time that it uses up.
    Ms fixedDt = 0, tick = 0;
    bool primed = false;
    Ms fixedElapsed = 0, lastTime = 0, unspentTime = 0;
    /// Updates since the last set-up; the seed is renewed every thirtieth.
    unsigned seedCntr = 0;
};

} // namespace ks::classic::game2::polytween
