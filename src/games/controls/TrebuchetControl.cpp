/*
 * Starts a loaded weapon on one release and frees its projectiles on the next, while it is
 * launching; only then is the shot counted.
 */
#include "games/controls/TrebuchetControl.h"

#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

void TrebuchetControl::releaseWhileAiming() {
    if (weapon().curState() == SiegeWeapon::LOADED) {
        player().fireSiegeWeapon(false);
    } else if (weapon().curState() == SiegeWeapon::LAUNCHING) {
        weapon().fireProjectiles();
        countShot();
    }
}

} // namespace ks::games
