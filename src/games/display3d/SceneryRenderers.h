#pragma once

#include "engine/display3d/DisplayObjectRenderer3D.h"

namespace ks::games {

class Environment;

/// Shows what belongs to the place rather than to the castle. That is painted for noon, and takes on the light of the
/// level's time of day; the castle does not, and so stands out.
class SceneryRenderer : public engine::DisplayObjectRenderer3D {
protected:
    /// At a `shade` of 1 it takes on that light in full, and at 0 not at all.
    explicit SceneryRenderer(double shade) : _shade(shade) {}

    void updateGraphics() override;

private:
    double _shade;
    engine::WeakRef<Environment> _environment;
};

/// Has a picture for each environment, under its name, and shows that of the level's.
class BlockTerrainRenderer : public SceneryRenderer {
public:
    BlockTerrainRenderer() : SceneryRenderer(SHADE) {}

    void activate() override;

private:
    /// Terrain is in a shot's way, so it must not sink into the night.
    static constexpr double SHADE = 0.4;

    void pickPicture();
    void handleEntityAdded(const engine::EventData& event);

    engine::DisplayObjectPtr _graphic;
};

/// A tile of scenery. The lower its layer, the more it goes along with the camera, and so the farther it seems.
class BackgroundRenderer : public SceneryRenderer {
public:
    BackgroundRenderer() : SceneryRenderer(1) { lockRotation = true; }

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
