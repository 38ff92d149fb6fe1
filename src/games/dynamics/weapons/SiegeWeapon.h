#pragma once

#include "engine/dynamics/StateEntity.h"
#include "engine/dynamics/Task.h"
#include "games/Presentation.h"
#include "games/common/Records.h"
#include "platform/core/Numbers.h"

namespace ks::games {

class Block;
class GameKernel;
class Player;

using Blocks = std::vector<std::shared_ptr<Block>>;

/// The level's one launcher. It owns the projectiles of the next shot until it fires them.
/// Angles run from +x towards +y, so 270 degrees is straight up.
class SiegeWeapon : public engine::StateEntity {
public:
    static constexpr std::string_view RELOADING = "reloading";
    static constexpr std::string_view LOADED = "loaded";
    static constexpr std::string_view LAUNCHING = "launching";
    /// Also the state of a weapon that was never loaded.
    static constexpr std::string_view LAUNCHED = "launched";

    static void defineClass();

    void activate() override;
    void update(Millis step) override;
    /// The level screen makes the weapon anew for every level.
    void save(Bundle&) const override {}
    void restore(const Bundle&) override {}

    /// Takes projectiles that have not been added to the entity manager, and discards those that it held.
    void loadProjectiles(Blocks projectiles);
    void unloadProjectiles();
    /// Without the delay, the launch goes on until someone calls `fireProjectiles`.
    virtual void startLaunch(bool delayed = true);
    virtual void fireProjectiles();
    bool isLoaded() const { return !loadedProjectiles.empty(); }

    // Both take the negated gravity, and give NaN when `to` is out of reach.
    /// Points away from the direction of travel, so callers add half a turn. The lower root is the flatter path.
    static double getLaunchAngle(double speed, double gravity, Point from, Point to, bool lowerRoot = false);
    static double getLaunchVelocity(double angle, double gravity, Point from, Point to, bool negated = false);

    // From the prototypes.
    Seconds reloadingDelay = 1;
    Seconds launchingDelay = 1;
    Point launchOffset;
    double minLaunchAngle = NOT_A_NUMBER;
    double maxLaunchAngle = NOT_A_NUMBER;
    /// Between neighbouring projectiles of one shot.
    double projectileSpreadAngle = 0;
    double minLaunchVelocity = NOT_A_NUMBER;
    double maxLaunchVelocity = NOT_A_NUMBER;
    Records startSounds;
    Records firedSounds;

    Point launchPoint;
    double launchAngle = 0;
    double launchVelocity = NOT_A_NUMBER;
    Blocks loadedProjectiles;

protected:
    void createRenderers() override;
    void createStates() override;
    void tearDown() override;

    virtual std::optional<RendererKind> rendererKind() const { return {}; }
    virtual void onStartState() {}
    /// Runs at activation and after every step. Most engines launch from a fixed point of their frame.
    virtual void updateLaunchPoint() { launchPoint = Point{x, y} + launchOffset; }
    GameKernel& gameKernel() const;

private:
    void discardLoad();
    void finishReloading();

    engine::WeakRef<Player> player;
    /// The end of the reload or of the launch delay, whichever is under way.
    engine::TaskPtr pending;
};

} // namespace ks::games
