#pragma once

#include "games/display3d/BlockRenderer.h"

namespace ks::games {

/// The renderers of the blocks that have a moving part. Each leaves out what its prototype gives it no picture for.

/// Plays the clip "chest" as the chest opens.
class BlockChestRenderer : public BlockRenderer {
public:
    void activate() override;

private:
    void showState();
};

/// Turns the picture "barrel" to the wall cannon's aim.
class BlockCannonRenderer : public BlockRenderer {
protected:
    void transformDisplayObject(DisplayObject& object) override;
};

/// Swaps the picture "projectile" for a growing "expander" once the projectile swells.
class ProjectileExpandingRenderer : public BlockRenderer {
public:
    void activate() override;
    void update(Millis dt, Millis step) override;
    void deserialize(const engine::Bundle& bundle) override;

private:
    engine::DisplayObjectPtr _projectile;
    engine::DisplayObjectPtr _expander;
    double _startScale = 0;
    double _endScale = 1;
};

} // namespace ks::games
