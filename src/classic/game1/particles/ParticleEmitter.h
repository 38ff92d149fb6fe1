#pragma once

#include "classic/game1/particles/Particle.h"
#include "utils/time/FrameTime.h"

namespace ks::classic::game1 {

/// Makes, moves and drops the particles of one effect. Its owner shows it and updates it once a frame.
class ParticleEmitter : public Sprite {
public:
    explicit ParticleEmitter(const ParticleEmitterData& given = {}) { settings.read(given); }

    /// The same settings, with no particles.
    std::shared_ptr<ParticleEmitter> clone() const { return make<ParticleEmitter>(settings); }
    /// Moves the first of the points that particles start from, or makes it.
    void emitPoint(Point point);

    /// A burst of `minEmit` up to `maxEmit`; then, for `life`, `minEmit` plus up to `maxEmit` every `emitTime`.
    void start();
    /// The particles live on.
    void stop();
    void emit(int count = 1);
    /// Ends every particle at once. The emitter can be started again.
    void clear();

    /// By the owner's clock.
    void updateEx(uint32_t time, Seconds dt);
    /// By a clock of its own.
    void update();

    bool emitting() const { return running || !live.empty(); }
    /// Oldest first, with those that died in the last update.
    const std::vector<std::shared_ptr<Particle>>& particles() const { return live; }

    /// A change reaches the particles made after it.
    ParticleEmitterData settings;

protected:
    void setUp() override;

private:
    std::shared_ptr<Particle> makeParticle() const;
    /// A start for a particle; a circle also decides its direction.
    Point pickStart(double& degrees) const;
    void run(uint32_t time);

    std::vector<std::shared_ptr<Particle>> live;
    bool running = false;
    std::optional<uint32_t> startTime;
    std::optional<uint32_t> lastEmission;
    utils::FrameTime clock;
};

} // namespace ks::classic::game1
