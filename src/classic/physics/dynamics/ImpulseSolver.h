#pragma once

#include "classic/physics/dynamics/Contact.h"
#include "classic/physics/util/IntrusiveList.h"

namespace ks::classic::physics {

class Arbiter;
class Joint;
class RigidBody;

/// Resolves a step's contacts and joints by sequential impulses. Part of a space.
///
/// Nearly all of a step's time is spent here, so two things are done for speed. Neither changes a bit of the result.
/// A contact's push on the real velocities and its push on the bias velocities are the same sums, and run side by
/// side in one vector register. And contacts that share no movable body commute, so they are sorted into ranks of
/// independent ones, which the processor overlaps where a pile taken in list order would make it wait.
class ImpulseSolver {
public:
    /// Queues the contacts of a prepared arbiter, after those queued before.
    void add(Arbiter& arbiter);
    /// Runs the passes over the queued contacts and the prepared joints, and empties the queue.
    void solve(const IntrusiveList<Joint>& joints, int iterations);

private:
    /// A value for the real velocity, then one for the bias velocity.
    using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

    struct BodyState {
        Lanes vx, vy, w;
        double m_inv, i_inv;
    };

    struct Row {
        /// The normal speed aimed at, and the normal impulse so far.
        Lanes target, jnAcc;
        Vector2D n, r1, r2, target_v;
        double nMass, tMass, friction, jtAcc;
        int a, b;
    };

    struct Slot {
        /// Null for the private copy of an immovable body, which is never written back.
        RigidBody* body;
        /// The rank after that of the last contact on the body.
        int freeFrom = 0;
    };

    struct Queued {
        const Arbiter* arbiter;
        Contact* contact;
        int a, b;
        int rank;
        int row = 0;
    };

    int slotFor(RigidBody& body);
    void load(const RigidBody& body, BodyState& state) const;
    void store(const BodyState& state, RigidBody& body) const;
    void layOutRows();
    /// One pass over the contacts.
    void ApplyImpuse();
    void applyJoint(Joint& joint);
    void finish();

    std::vector<Queued> queue;
    std::vector<Slot> slots;
    std::vector<BodyState> states;
    std::vector<Row> rows;
    std::vector<int> rankStarts;
};

} // namespace ks::classic::physics
