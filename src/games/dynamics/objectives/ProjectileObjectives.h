/*
 * Watches every shot and remembers whether a forbidden projectile was among them; subclasses
 * decide what is forbidden.
 */
#pragma once

#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/objectives/TargetXObjective.h"

namespace ks::games {

/// Met at the level's end if no projectile that it forbids was thrown.
class ProjectileObjective : public TargetXObjective {
public:
    // One forbidden projectile in a volley is enough, and later shots can't undo it.
    void onSiegeWeaponFire(SiegeWeapon&, const std::vector<std::shared_ptr<Block>>& projectiles) override {
        for (const auto& projectile : projectiles)
            failed = failed || forbids(*projectile);
    }
    void onLevelComplete(bool) override { completeIf(!failed); }

private:
    virtual bool forbids(const Block& projectile) const = 0;

    Held<bool> failed;
};

class UseOnlyXProjectileObjective : public ProjectileObjective {
    bool forbids(const Block& projectile) const override {
        // With no class or name set, matches is false for every block; the first test keeps that
        // from forbidding them all.
        return !(classname.empty() && targetname.empty()) && !matches(projectile);
    }
};

class DontUseXProjectileObjective : public ProjectileObjective {
    bool forbids(const Block& projectile) const override { return matches(projectile); }
};

} // namespace ks::games
