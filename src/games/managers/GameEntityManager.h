#pragma once

#include "engine/managers/EntityManager.h"

namespace ks::games {

class GameKernel;

/// Steps the physics at the start of each fixed step, before any entity is updated.
class GameEntityManager : public engine::EntityManager {
public:
    static constexpr Seconds physicsStep = 0.02;
    static constexpr int velocityIterations = 4;
    static constexpr int positionIterations = 4;

    explicit GameEntityManager(GameKernel& kernel);

    /// Sub-steps to a fixed step.
    const int physicsIterations;

protected:
    void preUpdate(Millis step) override;

private:
    GameKernel& gameKernel;
};

} // namespace ks::games
