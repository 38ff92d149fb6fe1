#pragma once

#include "engine/dynamics/ISerializable.h"
#include "games/common/Held.h"

#include <string>

namespace ks::games {

class Block;
class Player;

/// A power that can be armed for one shot of a play. The player owns it.
class PlayerProjectileModifier : public engine::ISerializable {
public:
    virtual ~PlayerProjectileModifier() = default;

    /// Arms the modifier if its prototype asks for that.
    void init(Player& owner);
    void enable();
    void disable();
    bool enabled() const { return isEnabled; }
    bool used() const { return isUsed; }
    /// A use cannot be taken back.
    void setUsed(bool used) { isUsed = isUsed || used; }

    /// For each projectile of a shot, as it is fired.
    virtual void modifyBlock(Block&) {}
    /// The weapon has started its launch.
    virtual void onFire() {}
    /// The shot has ended.
    void onFired();

    void serialize(engine::Bundle&) const override {}
    void deserialize(const engine::Bundle& bundle) override;

    std::string prettyName;

protected:
    virtual void onEnable() {}
    virtual void onDisable() {}
    void completeUse();

    Player* player = nullptr;

private:
    bool startsEnabled = false;
    Held<bool> isEnabled;
    Held<bool> isUsed;
};

/// Three projectiles in place of one.
class TripleShotModifier : public PlayerProjectileModifier {
    void onEnable() override;
    void onDisable() override;

    int savedPerShot = 1;
};

/// A ballista shot at its full power.
class PowerShotModifier : public PlayerProjectileModifier {
    void onEnable() override { setPowerShot(true); }
    void onDisable() override { setPowerShot(false); }
    void setPowerShot(bool on);
};

class DoubleSizeModifier : public PlayerProjectileModifier {
public:
    void modifyBlock(Block& block) override;
};

/// A shot that is not counted.
class FreeShotModifier : public PlayerProjectileModifier {
public:
    void onFire() override;
};

/// Kills the first person at once, without waiting for a shot.
class SmiteModifier : public PlayerProjectileModifier {
    void onEnable() override;
};

} // namespace ks::games
