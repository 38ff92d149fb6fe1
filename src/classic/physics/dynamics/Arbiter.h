#pragma once

#include "classic/physics/dynamics/Contact.h"

namespace ks::classic::physics {

class GeometricShape;
class RigidBody;
struct BodyContact;

/// The contacts of one pair of touching shapes. A space owns its arbiters and uses them again.
class Arbiter {
public:
    /// The share of an overlap that one step undoes.
    static constexpr double bias_coef = 0.1;

    Arbiter();

    /// Names the pair, in the order in which its collider took it, and the step in which it touches.
    void assign(GeometricShape& first, GeometricShape& second, uint32_t step);
    bool joins(const GeometricShape& one, const GeometricShape& other) const {
        return (a == &one && b == &other) || (a == &other && b == &one);
    }
    RigidBody& partnerOf(const RigidBody& body) const { return bodyA == &body ? *bodyB : *bodyA; }

    /// Adds a contact, or moves the one with this hash and keeps its impulses.
    void injectContact(Vector2D point, Vector2D normal, double depth, uint32_t hash);

    /// Drops the contacts that were not found again and readies the others for the solver.
    void PreStep(double stepRate, const Edition& edition);
    /// False for a pair with a sensor, whose contacts are kept and reported but never resolved.
    bool isSolid(const Edition& edition) const;

    Vector2D SumImpulses() const;
    Vector2D SumImpulsesWithFriction() const;

    GeometricShape* a = nullptr;
    GeometricShape* b = nullptr;
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    /// The step in which the pair last touched or was woken.
    uint32_t stamp = 0;
    /// Frozen with a sleeping body: neither tested, solved nor dropped.
    bool sleeping = false;
    /// Link of the space's list of arbiters, or of its spare ones.
    Arbiter* next = nullptr;
    /// The record of the two bodies, which all arbiters between them share.
    BodyContact* record = nullptr;

    /// Newest first.
    std::vector<Contact> contacts;
    /// The pair's friction and restitution.
    double u = 0;
    double e = 0;
    /// The surface velocity of `b` less that of `a`.
    Vector2D target_v;
};

} // namespace ks::classic::physics
