/*
 * Adds a fixed-speed power shot to the common weapon, switched on and off by `PowerShotModifier`.
 */
#include "games/dynamics/weapons/Ballista.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void Ballista::defineClass() {
    engine::MetaData::beginEntityDef<Ballista, SiegeWeapon>().definePrototypeProperty("powerShotVelocity",
                                                                                      &Ballista::powerShotVelocity);
}

void Ballista::update(Millis step) {
    SiegeWeapon::update(step);
    // Written again in every step, so a speed set by aiming between steps does not last while the
    // flag is on.
    if (powerShot)
        launchVelocity = powerShotVelocity;
}

void Ballista::pullBack() {
    gameKernel().playSounds(startSounds);
}

} // namespace ks::games
