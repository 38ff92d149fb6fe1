#pragma once

#include <memory>
#include <string_view>

namespace ks::classic::physics {
class GeometricShape;
}

namespace ks::classic::game2 {

/// What happens where a projectile goes off.
enum class Explosion { None, Bomb, MiniBomb, Fragments, Fire, Ice, Lightning, Acid, Portal, InversePortal, Feathers };

/// How one kind of projectile is built and behaves.
struct ProjectileKind {
    /// Values of `sides` that are no regular polygon.
    static constexpr int ROUND = 0, LOG = -1;

    std::string_view code;
    int sides;
    double radius;
    /// On the sling, and from the release on.
    double mass, flightMass;
    Explosion explosion = Explosion::None;
    bool explodesOnContact = false;
    /// The stem of the sound that it makes on a piece, if any.
    std::string_view impactSound;
    /// For a cluster, the kind of which three are thrown.
    std::string_view splitsInto;

    /// Throws an `ArgumentError` for an unknown code.
    static const ProjectileKind& of(std::string_view code);

    bool isPotion() const;
    std::shared_ptr<physics::GeometricShape> createShape() const;
};

} // namespace ks::classic::game2
