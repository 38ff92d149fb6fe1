#pragma once

#include "engine/dynamics/Effect.h"

namespace ks::games {

/// An effect that covers its owner block and disappears with it.
class BlockEffect : public engine::Effect {
public:
    static void defineClass();

protected:
    void createRenderers() override;
    void handleOwnerDeath() override;
};

} // namespace ks::games
