#pragma once

#include "platform/core/Geometry.h"

#include <memory>

class b2Joint;
struct b2JointDef;

namespace ks::games::physics {

class Body;

/// A stiff joint between two bodies of one space, which then no longer collide with each other. It acts until its
/// owner destroys it or either body leaves the space. Anchors are in their bodies' coordinates.
class Constraint {
public:
    virtual ~Constraint() { release(); }
    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;

    bool isActive() const { return joint != nullptr; }

protected:
    Constraint() = default;
    void attach(Body& first, Body& second, b2JointDef& definition);
    void wakeBodies();

    b2Joint* joint = nullptr;

private:
    friend class Body;

    void release();

    Body* body1 = nullptr;
    Body* body2 = nullptr;
};

/// Holds a point of each body together and lets them turn about it.
class PivotJoint : public Constraint {
public:
    PivotJoint(Body& first, Body& second, Point anchor1, Point anchor2);
};

/// Holds a point of each body together, with the second body turned by `phase` against the first.
class WeldJoint : public Constraint {
public:
    WeldJoint(Body& first, Body& second, Point anchor1, Point anchor2, double phase = 0);

    void setAnchor2(Point anchor);
    void setPhase(double phase);
};

} // namespace ks::games::physics
