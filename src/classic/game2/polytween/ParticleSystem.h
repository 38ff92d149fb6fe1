#pragma once

#include "classic/game2/polytween/Units.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ks::inline platform {
class Graphics;
}

namespace ks::classic::game2::polytween {

class Emitter;
class IForce;
class IParticleRenderer;
class IParticleSystemRenderer;
class Particle;
class Random;
struct ParticleInit;

/// One visual effect: a template, an emitter, the particles, and the renderer that shows them. The engine owns and
/// steps it; game objects may keep hold of it, and find it inert once it is destroyed.
class ParticleSystem : public Object {
public:
    explicit ParticleSystem(std::shared_ptr<Random> random) : generator(std::move(random)) {}

    /// Dead particles wait for reuse instead of being destroyed.
    bool poolParticles = true;
    /// Pooled particles count against this too.
    std::size_t maxParticles = std::numeric_limits<std::size_t>::max();
    /// How long the system goes without a live particle before it frees its pool.
    Ms garbageCollectionDelay = 2000;

    /// Each of these destroys the present particles.
    void setParticleInit(std::shared_ptr<ParticleInit> init);
    void setEmitter(std::shared_ptr<Emitter> emitter);
    void setRenderer(std::shared_ptr<IParticleSystemRenderer> renderer);
    const std::shared_ptr<ParticleInit>& particleInit() const { return spawnTemplate; }
    const std::shared_ptr<Emitter>& emitter() const { return source; }
    const std::shared_ptr<IParticleSystemRenderer>& renderer() const { return systemRenderer; }
    Random& random() const { return *generator; }

    /// 0 loops go on without end.
    void start(unsigned loops = 1);
    void restart();
    void stop();
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    bool hasStarted() const { return started; }
    bool isActive() const;

    void setBounds(const Rectangle& area, bool killOutOfBounds = false);
    /// Units a second squared.
    void setGlobalForce(double x, double y) { globalForce = {x, y}; }
    void addForce(std::shared_ptr<IForce> force) { forces.push_back(std::move(force)); }
    void removeForce(const std::shared_ptr<IForce>& force);
    void removeAllForces() { forces.clear(); }

    /// The direction is in degrees, and random if not given. Makes nothing at the cap.
    Particle* createParticle(double x, double y, std::optional<double> direction = std::nullopt);
    void killAllParticles();
    void update(Ms step);
    void paintDebug(Graphics& canvas) const;

    std::size_t totalParticles() const { return particles.size(); }
    std::size_t totalPooledParticles() const { return particlePool.size(); }
    std::size_t totalActiveParticles() const { return particles.size() - particlePool.size(); }

protected:
    void setUp() override;
    void tearDown() override;

private:
    std::shared_ptr<Particle> takeParticle();
    void launch(Particle& particle, std::optional<double> direction);
    void show(const std::shared_ptr<Particle>& particle);
    void moveParticle(std::size_t index, Ms step, double seconds);
    void retire(std::size_t index);
    void destroyParticle(Particle& particle);
    void destroyAllParticles();
    void collectGarbage(Ms step);

    std::shared_ptr<Random> generator;
    std::shared_ptr<ParticleInit> spawnTemplate;
    std::shared_ptr<Emitter> source;
    std::shared_ptr<IParticleSystemRenderer> systemRenderer;

    /// Live, dead and pooled, in the order of their making.
    std::vector<std::shared_ptr<Particle>> particles;
    /// Oldest first.
    std::deque<std::shared_ptr<Particle>> particlePool;
    std::unordered_map<const Particle*, std::shared_ptr<IParticleRenderer>> renderers;

    Point globalForce;
    std::vector<std::shared_ptr<IForce>> forces;
    std::optional<Rectangle> bounds;
    bool killsOutOfBounds = false;

    bool paused = false, started = false;
    /// No particle was live after the last step.
    bool done = false;
    unsigned loopsAsked = 0, loopCnt = 0;
    /// How long the system has been done.
    Ms garbageCollectionTime = 0;
};

} // namespace ks::classic::game2::polytween
