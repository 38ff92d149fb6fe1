#pragma once

#include "games/physics/Arbiter.h"
#include "games/physics/Shape.h"

#include <cstdint>
#include <functional>
#include <vector>

class b2Body;

namespace ks::games {
class Block;
}

namespace ks::games::physics {

class Constraint;
class Space;

/// A rigid body. Whoever makes it owns it; it keeps its state outside a space too, and leaves its space when it
/// is destroyed. Units are the world's: y runs down, angles are radians, times are seconds.
class Body {
public:
    enum class Type { STATIC, DYNAMIC };

    /// What the game hangs on a body.
    struct UserData {
        /// The block that a contact with this body counts for. None for the ground, shields and piston heads.
        Block* block = nullptr;
        /// Runs after each sub-step in which the body is awake.
        std::function<void(Body&)> graphicUpdate;
    };

    explicit Body(Type type = Type::DYNAMIC) : type(type) {}
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Space* space() const { return home; }
    /// Joins a space, or with null leaves it, taking its constraints out too.
    void setSpace(Space* space);

    const std::vector<Shape>& shapes() const { return shapeList; }
    void addShape(Shape shape);
    void setShapeMaterials(const Material& material);
    void setShapeFilters(const InteractionFilter& filter);
    void setShapeFluidProperties(const FluidProperties& properties);
    void scaleShapes(double factor);
    /// Resizes a circle without disturbing its contacts.
    void setCircleRadius(size_t shapeIndex, double radius);

    bool isStatic() const { return type == Type::STATIC; }
    void setType(Type type);
    bool allowRotation() const { return mayRotate; }
    void setAllowRotation(bool allow);
    /// A bullet never passes through another moving body, however fast it is.
    void setBullet(bool bullet);

    Point position() const { return state.position; }
    void setPosition(Point position);
    /// Keeps counting past a full turn.
    double rotation() const { return state.rotation; }
    void setRotation(double rotation);
    Point velocity() const { return state.velocity; }
    void setVelocity(Point velocity);
    double angularVelocity() const { return state.angularVelocity; }
    void setAngularVelocity(double angularVelocity);
    /// Acts at the centre of mass for the next step only.
    Point force() const { return pendingForce; }
    void applyForce(Point force);

    double mass() const { return totalMass; }
    Point localToWorld(Point local) const { return position() + local.rotated(rotation()); }
    Point worldToLocal(Point world) const { return (world - position()).rotated(-rotation()); }
    bool contains(Point world) const;
    Rectangle bounds() const { return boundsAt(position(), rotation()); }
    /// The bounds that the body would have at that pose.
    Rectangle boundsAt(Point position, double rotation) const;

    bool isSleeping() const;
    /// What touched the body in the last step that it was awake for. Static bodies list nothing.
    const std::vector<Arbiter>& arbiters() const;
    /// How hard the body is squeezed: the part of its contacts' pressure that cancels out, per unit of mass.
    double crushFactor() const;

    UserData userData;

private:
    friend class Constraint;
    friend class ContactRecorder;
    friend class Space;

    struct State {
        Point position;
        double rotation = 0;
        Point velocity;
        double angularVelocity = 0;
    };

    void enter(Space& space);
    void leave();
    void shapesChanged();
    void writeMass();
    void writePose();
    void readState();
    /// Drops the arbiters with bodies that have left the space since this body last looked.
    void forgetDeparted() const;

    Type type;
    bool mayRotate = true;
    bool isBullet = false;
    State state;
    Point pendingForce;
    std::vector<Shape> shapeList;
    double totalMass = 0;
    bool hasCircle = false;
    bool hasFluid = false;
    bool reportsOverlaps = false;

    Space* home = nullptr;
    b2Body* solid = nullptr;
    /// Counts the bodies that have joined the space, and so orders them.
    size_t serial = 0;
    static constexpr size_t NOT_MOVED = SIZE_MAX;
    /// Where the body stands among the space's bodies that moved in its last step.
    size_t movedSlot = NOT_MOVED;
    /// Only read through `arbiters`, which first drops what names a body that has gone.
    mutable std::vector<Arbiter> arbiterList;
    /// The step that `arbiterList` belongs to.
    size_t arbiterStep = 0;
    /// The space's count of departures when `arbiterList` was last cleaned of them.
    mutable size_t departuresSeen = 0;
    bool wasAwake = true;
    std::vector<Constraint*> constraints;
};

} // namespace ks::games::physics
