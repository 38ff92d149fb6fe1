#pragma once

namespace ks::classic::physics {

/// How a body passes on the news of its contacts.
enum class ContactDelivery {
    EVENTS,    ///< dispatches a `CollisionEvent` for each kind that its mask asks for
    FUNCTION,  ///< calls its one collision function for each kind that its mask asks for
    LISTENERS, ///< has no mask; calls the listener of the kind
};

/// Game 1 draws opaque shapes in colours of their own, game 2 translucent ones in the space's colours.
enum class DebugStyle { OPAQUE, TRANSLUCENT };

/// All that differs between the engines of the classic games. A space is given one, and its bodies follow it.
struct Edition {
    /// Overlap, in world units, that the solver leaves alone.
    double collisionSlop;
    /// Share of its velocity that a body keeps per second, until the space is told otherwise.
    double damping;
    /// Degrees become radians by pi / 180 rather than by the games' short factor.
    bool exactDegrees;
    /// Vectors are written "x:y", which `Vector2D::fromString` reads back.
    bool compactVectorText;
    /// Bodies have step, sleep and wake hooks.
    bool hooks;
    bool sensors;
    /// The interval work removes the bodies that have left the world boundary.
    bool culls;
    /// The sweep sorts the static shapes at every step, not only in `sync`.
    bool resortsStaticShapes;
    bool impulsesMoveFixedBodies;
    /// Removing a shape that the body lacks still takes the body out of its space and back, which wakes it, puts it
    /// first in its list and works out its mass again.
    bool removingAnyShapeRejoins;
    ContactDelivery delivery;
    DebugStyle debugStyle;
};

inline constexpr Edition GAME1{
    .collisionSlop = 0.1,
    .damping = 0.99,
    .exactDegrees = true,
    .compactVectorText = true,
    .hooks = false,
    .sensors = false,
    .culls = false,
    .resortsStaticShapes = false,
    .impulsesMoveFixedBodies = true,
    .removingAnyShapeRejoins = true,
    .delivery = ContactDelivery::EVENTS,
    .debugStyle = DebugStyle::OPAQUE,
};

inline constexpr Edition GAME1_BONANZO = [] {
    Edition edition = GAME1;
    edition.delivery = ContactDelivery::FUNCTION;
    return edition;
}();

/// Both editions of game 2. The expansion only raises `Space::sleepEpsilon`.
inline constexpr Edition GAME2{
    .collisionSlop = 0.2,
    .damping = 1,
    .exactDegrees = false,
    .compactVectorText = false,
    .hooks = true,
    .sensors = true,
    .culls = true,
    .resortsStaticShapes = true,
    .impulsesMoveFixedBodies = false,
    .removingAnyShapeRejoins = false,
    .delivery = ContactDelivery::LISTENERS,
    .debugStyle = DebugStyle::TRANSLUCENT,
};

} // namespace ks::classic::physics
