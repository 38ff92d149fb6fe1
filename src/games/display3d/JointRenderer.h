#pragma once

#include "engine/display3d/DisplayObjectRenderer3D.h"
#include "games/GameKernel.h"
#include "platform/display/DisplayObject.h"

namespace ks::games {

/// A joint's pin, which only the editor shows large enough to be picked.
class JointRenderer : public engine::DisplayObjectRenderer3D {
public:
    void activate() override {
        if (displayObject() && !kernel.as<GameKernel>()->isEditing)
            displayObject()->setScale(SCALE_IN_PLAY);
        DisplayObjectRenderer3D::activate();
    }

private:
    static constexpr double SCALE_IN_PLAY = 0.65;
};

} // namespace ks::games
