#pragma once

#include "engine/dynamics/Entity.h"
#include "games/common/Records.h"
#include "games/physics/Body.h"
#include "platform/display/ColorTransform.h"

namespace ks::games {

class Background;

/// The place of a level: its ground, any water, its sky, scenery and ambient sounds. A level has exactly one.
class Environment : public engine::Entity {
public:
    using Tiles = std::vector<std::shared_ptr<Background>>;

    static void defineClass();

    Environment();
    ~Environment() override;

    void activate() override;
    void deactivate() override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    // Both bring `timeOfDay` into range, and give the empty text for none.
    std::string getSkyAssetKey();
    std::string getTimeOfDayName();
    /// What the scenery's colours are multiplied by. White in a place that has a sky of its own.
    Rgb sceneryLight() const;

    void createBackgroundLayer(const Bundle& layer, double left, double right, Tiles& tiles);
    /// The y of the ground's surface.
    double groundLevel() const;

    // From the prototypes. Heights are above the world's bottom edge.
    double groundHeight = 0;
    bool hasFluid = false;
    double fluidHeight = 0;
    double fluidDensity = 1;
    double fluidViscosity = 1;
    Records layerBundles;
    std::vector<engine::BundlePtr> timesOfDay;
    /// A sky that holds whatever the time of day.
    engine::BundlePtr skyLayer;
    std::vector<std::string> ambientSoundEffects;

    /// An index into `timesOfDay`.
    int timeOfDay = 0;

private:
    std::string timeOfDayText(std::string_view key);
    void createGround(physics::Space& space);

    std::optional<physics::Body> groundBody;
    std::optional<physics::Body> fluid;
    std::vector<Tiles> layers;
};

} // namespace ks::games
