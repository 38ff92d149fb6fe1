/*
 * Looks up a stone type's size, masses and blast in its edition's table, and adjusts the copied
 * row for clusters.
 */
#include "classic/game1/trebuchet/StoneType.h"

#include "classic/game1/Edition.h"

namespace ks::classic::game1 {
namespace {

constexpr double CLUSTER_EXTRA_RADIUS = 10;

/// The plain types.
constexpr Ammunition BASE_AMMUNITION[] = {
    {8, 20, 750},
    {13, 35, 1250},
    {16, 60, 2150},
    {8, 10, 500, Blast{.radiusSqr = 60'000, .strength = 6'000'000, .tapers = true, .scale = 1}},
};

constexpr Ammunition BONANZO_AMMUNITION[] = {
    {8, 20, 800},
    {13, 40, 1400},
    {16, 60, 1800},
    {8, 20, 800, Blast{.radiusSqr = 60'000, .strength = 6'000'000, .tapers = false, .scale = 1}},
    {16, 60, 1800, Blast{.radiusSqr = 180'000, .strength = 24'000'000, .tapers = true, .scale = 2}},
};

} // namespace

Ammunition Ammunition::of(StoneType type, const Edition& edition) {
    // A plain type and its cluster share a row: STONE_BOMB_CLUSTER (7) takes row 7 / 2 = 3, with
    // radius 8 + 10 = 18 and no blast. The base table ends at row 3.
    Ammunition ammunition = edition.isExpansion ? BONANZO_AMMUNITION[type / 2] : BASE_AMMUNITION[type / 2];
    if (isCluster(type)) {
        ammunition.radius += CLUSTER_EXTRA_RADIUS;
        ammunition.blast.reset();
    }
    return ammunition;
}

} // namespace ks::classic::game1
