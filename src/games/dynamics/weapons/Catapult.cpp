/*
 * Registers the catapult, with no prototype properties of its own.
 */
#include "games/dynamics/weapons/Catapult.h"

#include "engine/dynamics/MetaData.h"

namespace ks::games {

void Catapult::defineClass() {
    engine::MetaData::beginEntityDef<Catapult, SiegeWeapon>();
}

} // namespace ks::games
