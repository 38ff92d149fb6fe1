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

/// Has a picture for each environment, under its name, and shows that of the level's. Each picture lies in an atlas of
/// its ground, so outside the editor only the level's is made: the others would read every ground's atlas.
class BlockTerrainRenderer : public SceneryRenderer {
public:
    BlockTerrainRenderer() : SceneryRenderer(SHADE) {}

    void activate() override;

protected:
    /// Kept until activation, when the level's environment is known. Its asset is found and its name claimed at once,
    /// so that a key that was never declared, or a name given twice, still fails the creation of the hill rather than
    /// the start of the level.
    void addDisplayObjectEntry(const engine::BundlePtr& entry) override;

private:
    /// Terrain is in a shot's way, so it must not sink into the night.
    static constexpr double SHADE = 0.4;

    void pickPicture();
    void handleEntityAdded(const engine::EventData& event);

    engine::DisplayObjectPtr _graphic;
    std::vector<engine::BundlePtr> _pictures;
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
