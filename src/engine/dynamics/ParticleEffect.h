#pragma once

#include "engine/dynamics/Effect.h"

namespace ks::engine {

struct ParticleSystemPreset;

/// An effect that emits particles. The end of its life and its owner's death only stop the emission: its renderer
/// kills it once the last particle has gone.
class ParticleEffect : public Effect {
public:
    static void defineClass();

    /// Live particles go on. Harmless on an effect that has already gone.
    void stopEmitting();
    /// All its systems then share this one preset.
    void setPreset(const std::shared_ptr<ParticleSystemPreset>& preset);

protected:
    void createRenderers() override;
    void handleOwnerDeath() override;
    void handleTimeElapsed() override { stopEmitting(); }
};

} // namespace ks::engine
