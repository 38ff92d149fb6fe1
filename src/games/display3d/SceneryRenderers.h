#pragma once

#include "engine/display3d/DisplayObjectRenderer3D.h"

namespace ks::games {

/// The renderers of what belongs to the place rather than to the castle.

/// Has a picture for each environment, under its name, and shows that of the level's.
class BlockTerrainRenderer : public engine::DisplayObjectRenderer3D {
public:
    void activate() override;

private:
    void pickPicture();
    void handleEntityAdded(const engine::EventData& event);

    engine::DisplayObjectPtr _graphic;
};

/// A tile of scenery. The lower its layer, the more it goes along with the camera, and so the farther it seems.
class BackgroundRenderer : public engine::DisplayObjectRenderer3D {
public:
    BackgroundRenderer() { lockRotation = true; }

    void activate() override;
    void deserialize(const engine::Bundle& bundle) override;

    /// 0 moves with the world, and 1 stands still on the screen.
    double parallaxSpeed = 0;

protected:
    void updateGraphics() override;

private:
    int _minParallaxLayer = -100;
    int _maxParallaxLayer = 0;
};

} // namespace ks::games
