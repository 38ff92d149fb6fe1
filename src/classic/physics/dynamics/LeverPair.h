#pragma once

#include "classic/physics/dynamics/RigidBody.h"

namespace ks::classic::physics {

/// A point on each of two bodies, given by its lever arm: what contacts, joints and springs act through.
/// A passing view that owns nothing. Impulses push `b` and push `a` back, and wake neither.
struct LeverPair {
    RigidBody& a;
    RigidBody& b;
    Vector2D r1;
    Vector2D r2;

    /// From the point on `a` to the point on `b`.
    Vector2D gap() const { return (b.p + r2) - (a.p + r1); }

    Vector2D velocity() const { return (b.v + r2.rightHandNormal() * b.w) - (a.v + r1.rightHandNormal() * a.w); }

    Vector2D biasVelocity() const {
        return (b.v_bias + r2.rightHandNormal() * b.w_bias) - (a.v_bias + r1.rightHandNormal() * a.w_bias);
    }

    /// The impulse that changes the points' relative speed along the unit vector by 1.
    double massAlong(Vector2D direction) const {
        const double turnA = r1.cross(direction);
        const double turnB = r2.cross(direction);
        return 1 / (a.m_inv + b.m_inv + a.i_inv * turnA * turnA + b.i_inv * turnB * turnB);
    }

    void push(Vector2D impulse) const {
        a.v -= impulse * a.m_inv;
        a.w -= a.i_inv * r1.cross(impulse);
        b.v += impulse * b.m_inv;
        b.w += b.i_inv * r2.cross(impulse);
    }

    void pushBias(Vector2D impulse) const {
        a.v_bias -= impulse * a.m_inv;
        a.w_bias -= a.i_inv * r1.cross(impulse);
        b.v_bias += impulse * b.m_inv;
        b.w_bias += b.i_inv * r2.cross(impulse);
    }
};

} // namespace ks::classic::physics
