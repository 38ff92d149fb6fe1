#pragma once

#include "engine/dynamics/Dispatcher.h"
#include "engine/dynamics/ISerializable.h"
#include "games/common/Held.h"
#include "games/common/Records.h"

namespace ks::engine {
class Kernel;
}

namespace ks::games {

class Block;
class Player;
class SiegeWeapon;

/// One medal of a level: a rule over the events of the play. The player owns it and tells it of each event.
/// It announces each change of `completed` (`ObjectiveEvent`).
class Objective : public engine::Dispatcher, public engine::ISerializable {
public:
    /// The keys of the kinds, in the order in which the editor offers them.
    static std::vector<std::string> types();
    /// Null for an unknown key.
    static std::shared_ptr<Objective> ofType(std::string_view type);

    bool completed() const { return isCompleted; }
    void setCompleted(bool completed);

    virtual void onActivate(engine::Kernel&) {}
    virtual void onSiegeWeaponFire(SiegeWeapon&, const std::vector<std::shared_ptr<Block>>& /*projectiles*/) {}
    virtual void onBlockSetOnFire(Block&) {}
    virtual void onBlockElectrify(Block&) {}
    virtual void onBlockFreeze(Block&) {}
    virtual void onBlockWoodify(Block&) {}
    virtual void onBlockCoveredInBees(Block&) {}
    virtual void onBlockExplode(Block&) {}
    virtual void onBlockBreak(Block&) {}
    virtual void onBlockCollision(Block&, Block& /*other*/) {}
    virtual void onBlockDeath(Block&) {}
    virtual void onAddScore(Player&) {}
    virtual void onProjectileSensorCollision(Block& /*projectile*/, Block& /*touched*/) {}
    virtual void onLevelComplete(bool /*won*/) {}

    /// Only what the level's author chose: never the progress.
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    std::string type;
    /// The medal's text.
    std::string prettyName;

protected:
    /// An objective that has been met stays met.
    void completeIf(bool met) { setCompleted(met || completed()); }

private:
    Held<bool> isCompleted;
};

} // namespace ks::games
