/*
 * Arms, applies and uses up the powers that change a shot through the player, its weapon or the
 * projectiles. `init` must come first, since `enable` does nothing without a player. From there
 * `onFired` ends in `completeUse`, which counts the use, undoes the effect and marks it used.
 */
#include "games/dynamics/player/PlayerProjectileModifier.h"

#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/projectiles/Projectile.h"
#include "games/dynamics/weapons/Ballista.h"

namespace ks::games {

namespace {
constexpr int TRIPLE = 3;
}

void PlayerProjectileModifier::init(Player& owner) {
    player = &owner;
    // The flag is cleared as it is read, so a second `init` does not arm the modifier again.
    if (std::exchange(startsEnabled, false))
        enable();
}

void PlayerProjectileModifier::enable() {
    if (isEnabled || !player)
        return;
    // Set before `onEnable`, because `SmiteModifier` disarms itself from inside that hook and
    // `disable` ignores a modifier that is not enabled.
    isEnabled = true;
    onEnable();
}

void PlayerProjectileModifier::disable() {
    if (!isEnabled)
        return;
    isEnabled = false;
    onDisable();
}

void PlayerProjectileModifier::onFired() {
    if (isEnabled)
        completeUse();
}

void PlayerProjectileModifier::completeUse() {
    player->modifiersUsed += 1;
    disable();
    setUsed(true);
}

void PlayerProjectileModifier::deserialize(const Bundle& bundle) {
    bundle.read("enabled", startsEnabled);
    bundle.read("prettyName", prettyName);
}

void TripleShotModifier::onEnable() {
    // The earlier number is kept for `onDisable`: 1 becomes 3, and then 1 again.
    savedPerShot = std::exchange(player->projectilesPerShot, TRIPLE);
}

void TripleShotModifier::onDisable() {
    player->projectilesPerShot = savedPerShot;
}

void PowerShotModifier::setPowerShot(bool on) {
    if (auto* ballista = dynamic_cast<Ballista*>(player->siegeWeapon()))
        ballista->powerShot = on;
}

void DoubleSizeModifier::modifyBlock(Block& block) {
    if (auto* projectile = dynamic_cast<Projectile*>(&block))
        projectile->isDoubled = enabled();
}

void FreeShotModifier::onFire() {
    if (!enabled())
        return;
    player->projectilesLaunched -= 1;
    player->selectedProjectile().count += 1;
}

void SmiteModifier::onEnable() {
    const auto victim = player->kernel->entityManager->find<BlockPerson>();
    // With nobody to kill, it is disarmed without counting as used.
    if (!victim)
        return disable();
    victim->kill();
    completeUse();
}

} // namespace ks::games
