#pragma once

#include <optional>

namespace ks::classic::game1 {

struct Edition;

/// The ammunition, in the order in which it is unlocked. The base edition stops before the super bombs.
enum StoneType {
    STONE_SMALL,
    STONE_SMALL_CLUSTER,
    STONE_MEDIUM,
    STONE_MEDIUM_CLUSTER,
    STONE_LARGE,
    STONE_LARGE_CLUSTER,
    STONE_BOMB,
    STONE_BOMB_CLUSTER,
    STONE_SUPER_BOMB,
    STONE_SUPER_BOMB_CLUSTER,
};

/// A cluster leaves the sling as three of its plain type, each of the cluster's whole mass.
constexpr bool isCluster(StoneType type) {
    return type % 2 == 1;
}

constexpr StoneType plainTypeOf(StoneType type) {
    return static_cast<StoneType>(type - isCluster(type));
}

struct Blast {
    double radiusSqr;
    /// The push at a distance of 100; it falls with the distance.
    double strength;
    /// The strength also falls to nothing at the radius.
    bool tapers;
    /// Of the explosion's clip.
    double scale;
};

struct Ammunition {
    double radius;
    double mass;
    /// The counterweight that throws it.
    double counterMass;
    std::optional<Blast> blast;

    static Ammunition of(StoneType type, const Edition& edition);
};

} // namespace ks::classic::game1
