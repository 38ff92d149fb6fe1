#pragma once

#include "engine/display3d/AnimationRenderer3D.h"

namespace ks::games {

/// Shows a person or an animal as a jointed figure, playing the animation that is named after its state.
class BlockCharacterRenderer : public engine::AnimationRenderer3D {
public:
    void activate() override;

private:
    void showState();
};

/// Also draws the shield over a person who has one.
class BlockPersonRenderer : public BlockCharacterRenderer {
public:
    void activate() override;
    void update(Millis dt, Millis step) override;
    void deserialize(const engine::Bundle& bundle) override;

    /// Null in the editor.
    engine::DisplayObjectPtr shield;
};

} // namespace ks::games
