#pragma once

#include "engine/dynamics/ParticleEffect.h"

namespace ks::games {

/// Particles that, when a block owns them, rise from the whole of that block.
class BlockParticleEffect : public engine::ParticleEffect {
public:
    static void defineClass();

    void activate() override;
};

} // namespace ks::games
