/*
 * Saves and restores one ammunition grant. The shots left in `count` are not part of the bundle.
 */
#include "games/dynamics/player/PlayerProjectile.h"

#include "games/common/Records.h"

namespace ks::games {

using engine::DataType;

void PlayerProjectile::serialize(Bundle& bundle) const {
    if (total == 0)
        return;
    bundle.putString("classname", classname);
    bundle.putString("targetname", targetname);
    bundle.putInt("total", total);
    bundle.putBool("isInfinite", isInfinite);
}

void PlayerProjectile::deserialize(const Bundle& bundle) {
    readTyped(bundle, "classname", DataType::STRING, classname);
    readTyped(bundle, "targetname", DataType::STRING, targetname);
    // A `total` stored as anything but an INT is ignored, and the current value stays.
    // `isInfinite` follows the same rule.
    if (bundle.getType("total") == DataType::INT)
        total = bundle.getInt("total");
    if (bundle.getType("isInfinite") == DataType::BOOL)
        isInfinite = bundle.getBool("isInfinite");
}

} // namespace ks::games
