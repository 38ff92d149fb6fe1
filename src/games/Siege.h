#pragma once

#include "games/common/Records.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::common {
class Level;
}

namespace ks::games {

class Environment;
class GameKernel;
class Player;
class SiegeWeapon;

/// A level that has been set up in a kernel, and the three entities that every level has. It knows nothing of a
/// screen, so that the level screen and a solver start from exactly the same world.
struct Siege {
    /// Restores the code's entities into an initialised kernel, raises the weapon and links the joints. `level` is
    /// the campaign record, if any. Logs an error and gives none when something is missing.
    static std::optional<Siege> setUp(GameKernel& kernel, const Bundle* code, std::shared_ptr<common::Level> level,
                                      const std::string& weaponClassname);

    /// Sums the mass of what can still be broken into the player.
    void calcDizeroMass() const;
    /// Writes a win into the campaign record, which keeps the best of each figure.
    void saveLevel() const;

    std::shared_ptr<Environment> environment;
    std::shared_ptr<Player> player;
    std::shared_ptr<SiegeWeapon> siegeWeapon;
};

} // namespace ks::games
