/*
 * Solves contacts and joints by repeated impulses on compact copies of the bodies' velocities.
 * `add` copies a body when it first meets it and queues the contacts; `solve` sorts them into
 * rows, passes over contacts and then joints, and writes the results back. Arbiters must be
 * prepared and velocities settled before `add`, since the copies overwrite later changes. Real and
 * bias velocities run side by side in two lanes.
 */
#include "classic/physics/dynamics/ImpulseSolver.h"

#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/dynamics/RigidBody.h"
#include "classic/physics/dynamics/joints/Joint.h"

#include <algorithm>
#include <numeric>

namespace ks::classic::physics {
namespace {

enum Lane { REAL, BIAS };
constexpr int NO_SLOT = -1;

} // namespace

// An immovable body keeps NO_SLOT, so each call makes a new copy of it, whose null owner stops it
// from being written back.
int ImpulseSolver::slotFor(RigidBody& body) {
    if (body.solverSlot != NO_SLOT)
        return body.solverSlot;
    const int slot = static_cast<int>(slots.size());
    // The ground would chain all its contacts together, so each gets a copy of it.
    const bool movable = body.m_inv != 0 || body.i_inv != 0;
    slots.push_back({movable ? &body : nullptr});
    load(body, states.emplace_back());
    if (movable)
        body.solverSlot = slot;
    return slot;
}

void ImpulseSolver::load(const RigidBody& body, BodyState& state) const {
    state = {Lanes{body.v.x, body.v_bias.x}, Lanes{body.v.y, body.v_bias.y}, Lanes{body.w, body.w_bias}, body.m_inv,
             body.i_inv};
}

void ImpulseSolver::store(const BodyState& state, RigidBody& body) const {
    body.v = {state.vx[REAL], state.vy[REAL]};
    body.w = state.w[REAL];
    body.v_bias = {state.vx[BIAS], state.vy[BIAS]};
    body.w_bias = state.w[BIAS];
}

void ImpulseSolver::add(Arbiter& arbiter) {
    for (Contact& contact : arbiter.contacts) {
        const int a = slotFor(*arbiter.bodyA);
        const int b = slotFor(*arbiter.bodyB);
        // Contacts of one rank share no movable body. For A-B, C-D and B-C, added in that order,
        // the ranks are 0, 0 and 1.
        const int rank = std::max(slots[a].freeFrom, slots[b].freeFrom);
        slots[a].freeFrom = slots[b].freeFrom = rank + 1;
        queue.push_back({&arbiter, &contact, a, b, rank});
    }
}

void ImpulseSolver::solve(const IntrusiveList<Joint>& joints, int iterations) {
    layOutRows();
    for (int pass = 0; pass < iterations; ++pass) {
        ApplyImpuse();
        for (Joint& joint : joints)
            applyJoint(joint);
    }
    finish();
}

/// A counting sort by rank.
void ImpulseSolver::layOutRows() {
    // Counts sit one place up, so that their running sums are the ranks' first rows: ranks 0, 0, 1
    // give 0, 2, 1, 0 and then 0, 2, 3, 3. Handing out a row moves its rank's start on by one.
    rankStarts.assign(queue.size() + 1, 0);
    for (const Queued& entry : queue)
        ++rankStarts[entry.rank + 1];
    std::partial_sum(rankStarts.begin(), rankStarts.end(), rankStarts.begin());

    rows.resize(queue.size());
    for (Queued& entry : queue) {
        const Contact& contact = *entry.contact;
        entry.row = rankStarts[entry.rank]++;
        // The bias impulse starts from zero in each step; only the real one is carried over.
        rows[entry.row] = {.target = Lanes{-contact.bounce, contact.bias},
                           .jnAcc = Lanes{contact.jnAcc, 0},
                           .n = contact.n,
                           .r1 = contact.r1,
                           .r2 = contact.r2,
                           .target_v = entry.arbiter->target_v,
                           .nMass = contact.nMass,
                           .tMass = contact.tMass,
                           .friction = entry.arbiter->u,
                           .jtAcc = contact.jtAcc,
                           .a = entry.a,
                           .b = entry.b};
    }
}

void ImpulseSolver::ApplyImpuse() {
    constexpr Lanes ZERO{};
    BodyState* const bodies = states.data();
    for (Row& row : rows) {
        BodyState a = bodies[row.a];
        BodyState b = bodies[row.b];
        const Vector2D n = row.n, r1 = row.r1, r2 = row.r2;
        const Lanes vrx = (b.vx - r2.y * b.w) - (a.vx - r1.y * a.w);
        const Lanes vry = (b.vy + r2.x * b.w) - (a.vy + r1.x * a.w);

        // Contacts push and never pull.
        const Lanes wanted = row.jnAcc + (row.target - (vrx * n.x + vry * n.y)) * row.nMass;
        // The running total is clamped, not the change, so a later pass can take back a push: from
        // 3, a change of -5 leaves 0 and applies -3.
        const Lanes jnAcc = wanted > ZERO ? wanted : ZERO;
        const Lanes jn = jnAcc - std::exchange(row.jnAcc, jnAcc);

        // Friction acts on the real velocity alone.
        const double sliding = (vry[REAL] + row.target_v.y) * n.x - (vrx[REAL] + row.target_v.x) * n.y;
        // Friction holds up to its share of the normal impulse: with a friction of 0.5 and an
        // impulse of 10, a wanted 7 is cut to 5.
        const double grip = row.friction * jnAcc[REAL];
        const double held = row.jtAcc - sliding * row.tMass;
        const double floored = held > -grip ? held : -grip;
        const double jtAcc = floored < grip ? floored : grip;
        const Lanes jt{jtAcc - std::exchange(row.jtAcc, jtAcc), 0};

        const Lanes jx = n.x * jn - n.y * jt;
        const Lanes jy = n.y * jn + n.x * jt;
        bodies[row.a].vx = a.vx - jx * a.m_inv;
        bodies[row.a].vy = a.vy - jy * a.m_inv;
        bodies[row.a].w = a.w - a.i_inv * (r1.x * jy - r1.y * jx);
        bodies[row.b].vx = b.vx + jx * b.m_inv;
        bodies[row.b].vy = b.vy + jy * b.m_inv;
        bodies[row.b].w = b.w + b.i_inv * (r2.x * jy - r2.y * jx);
    }
}

/// Joints work on the bodies themselves.
void ImpulseSolver::applyJoint(Joint& joint) {
    // Both bodies get their current velocities before the joint runs, and are loaded again after
    // it, so that the next pass over the contacts sees its work. A body without a slot already
    // holds its own.
    for (RigidBody* body : {&joint.a, &joint.b})
        if (body->solverSlot != NO_SLOT)
            store(states[body->solverSlot], *body);
    joint.ApplyImpuse();
    for (const RigidBody* body : {&joint.a, &joint.b})
        if (body->solverSlot != NO_SLOT)
            load(*body, states[body->solverSlot]);
}

void ImpulseSolver::finish() {
    // Must come before the arrays are cleared: these impulses are the next step's warm start.
    for (const Queued& entry : queue) {
        entry.contact->jnAcc = rows[entry.row].jnAcc[REAL];
        entry.contact->jtAcc = rows[entry.row].jtAcc;
    }
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (RigidBody* body = slots[slot].body) {
            store(states[slot], *body);
            // A slot number left over would point into the cleared arrays in the next step.
            body->solverSlot = NO_SLOT;
        }
    }
    queue.clear();
    slots.clear();
    states.clear();
}

} // namespace ks::classic::physics
