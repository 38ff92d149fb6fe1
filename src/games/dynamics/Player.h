#pragma once

#include "engine/dynamics/StateEntity.h"
#include "games/GameKernel.h"
#include "games/dynamics/Dialog.h"
#include "games/dynamics/objectives/Objective.h"
#include "games/dynamics/player/PlayerProjectile.h"
#include "games/dynamics/player/PlayerProjectileModifier.h"

namespace ks::common {
class Level;
}

namespace ks::games {

class GameKernel;

/// The rule-keeper of a level, and one of its entities: ammunition, shots, score, objectives and the king's lines.
/// Player.cpp holds its record and its shots, PlayerEvents.cpp what it makes of the level's events.
class Player : public engine::StateEntity {
public:
    static constexpr std::string_view VIEWING = "viewing";
    static constexpr std::string_view AIMING = "aiming";
    static constexpr std::string_view FIRING = "firing";

    static void defineClass();

    void create(engine::Kernel& kernel) override;
    void activate() override;
    void prototype(const Bundle& bundle) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    SiegeWeapon* siegeWeapon() const;
    void setSiegeWeapon(SiegeWeapon* weapon);

    // Ammunition. An active player has at least one entry.
    std::shared_ptr<PlayerProjectile> addProjectile(std::string classname, std::string targetname, int total,
                                                    bool isInfinite = false);
    int selectedProjectileIndex() const { return selectedIndex; }
    /// Clamps the index, and refuses an entry without shots.
    void setSelectedProjectileIndex(int index);
    PlayerProjectile& selectedProjectile() const { return *projectiles.at(selectedIndex); }
    bool canFireProjectile() const;
    /// An endless entry counts as 1.
    int projectilesLeft() const;
    void toggleModifier();

    // A shot, from first to last.
    void loadSiegeWeapon(bool autoFire = true);
    void fireSiegeWeapon(bool delayedRelease = true);
    void decrementActiveProjectile();
    void stopFiringSiegeWeapon();

    /// Logs an error and gives null for an unknown type.
    std::shared_ptr<Objective> addObjective(std::string_view type, const Bundle& bundle);
    int totalCompletedObjectives() const;
    /// Nobody is left but those whom an objective asks to spare.
    bool checkForWin() const;

    double score() const { return points; }
    void addScore(double amount);
    /// How much of the castle is gone, from 0 to 1: the result of a play with reinforcements.
    double backupPercent() const;

    // Each of these tells the objectives first.
    void onSiegeWeaponFire(SiegeWeapon& firing, const std::vector<std::shared_ptr<Block>>& released);
    void onBlockSetOnFire(Block& block);
    void onBlockElectrify(Block& block);
    void onBlockFreeze(Block& block);
    void onBlockWoodify(Block& block);
    void onBlockCoveredInBees(Block& block);
    void onBlockExplode(Block& block);
    void onBlockBreak(Block& block);
    void onBlockCollision(Block& block, Block& other);
    void onBlockDeath(Block& block);
    void onProjectileSensorCollision(Block& projectile, Block& touched);
    void onLevelComplete(bool won);

    // What the level code gives.
    std::vector<std::shared_ptr<PlayerProjectile>> projectiles;
    std::vector<std::shared_ptr<Objective>> activeObjectives;
    /// Kept for the editor; the save slot chooses the weapon.
    std::string siegeWeaponClassname;
    std::vector<Dialog> startLevelDialog;
    std::vector<Dialog> endLevelDialog;

    /// Only in the campaign.
    std::shared_ptr<common::Level> curLevel;
    int projectilesPerShot = 1;
    Held<int> projectilesLaunched;
    /// The shot in flight, and its middle projectile.
    std::vector<std::shared_ptr<Block>> launchedProjectiles;
    std::shared_ptr<Block> launchedProjectile;

    std::vector<std::unique_ptr<PlayerProjectileModifier>> projectileModifiers;
    PlayerProjectileModifier* activeProjectileModifier = nullptr;
    Held<int> modifiersUsed;

    Held<bool> usedBackup;
    /// The scores that its awards float up: a block's breaking, down to its pieces' pieces, its blast, a death.
    std::vector<GameKernel::ShownScore> awardsShown() const;

    Held<double> startingDizeroMass = 1;
    Held<double> dizeroMass;

protected:
    void createStates() override;
    void tearDown() override;

private:
    GameKernel& gameKernel() const;
    void restoreProjectiles(std::span<const engine::BundlePtr> records);
    void restoreObjectives(std::span<const engine::BundlePtr> records);
    void discountSparedTargets();
    void fireOnceLoaded();
    void forgetLaunchedProjectiles();
    void award(double amount, std::string_view style, const Block& block);
    void reportDeath(const Block& block) const;

    template <class Hook, class... Arguments>
    void tellObjectives(Hook hook, Arguments&&... arguments);

    engine::WeakRef<SiegeWeapon> weapon;
    int selectedIndex = 0;
    Held<double> points;
    Held<double> breakRate;
    Held<double> explodeRate;
    Held<double> personDeathRate;
};

} // namespace ks::games
