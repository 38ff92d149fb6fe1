/*
 * Ties two bodies together with a Box2D joint and keeps both sides' bookkeeping in step. The joint
 * classes fill a definition in metres and pass it to the shared attach, which creates the joint
 * and lists the constraint with both bodies. A non-null joint pointer marks the constraint as
 * active, and release undoes all of it.
 */
#include "games/physics/Constraint.h"

#include "games/physics/Body.h"
#include "games/physics/Box2DBridge.h"

namespace ks::games::physics {

namespace {

/// Box2D has no setters for these, and a joint made anew would forget the load that it carries.
struct WeldFields : b2WeldJoint {
    // The member is declared in b2WeldJoint, so this pointer has the type `b2Vec2 b2WeldJoint::*`
    // and works on a plain weld joint. Naming it through the derived struct is what grants access
    // to a protected field.
    static constexpr auto ANCHOR2 = &WeldFields::m_localAnchorB;
    static constexpr auto PHASE = &WeldFields::m_referenceAngle;
};

} // namespace

void Constraint::attach(Body& first, Body& second, b2JointDef& definition) {
    // Refusing leaves `joint` null, so the constraint exists but is inactive, and the setters and
    // release do nothing.
    if (&first == &second || !first.space() || first.space() != second.space())
        return;
    body1 = &first;
    body2 = &second;
    definition.bodyA = first.solid;
    definition.bodyB = second.solid;
    joint = first.solid->GetWorld()->CreateJoint(&definition);
    first.constraints.push_back(this);
    second.constraints.push_back(this);
    wakeBodies();
}

void Constraint::release() {
    if (!joint)
        return;
    // The pointer is nulled as the joint is destroyed, which makes a second release harmless. Both
    // bodies must still have their solids here.
    body1->solid->GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
    std::erase(body1->constraints, this);
    std::erase(body2->constraints, this);
}

void Constraint::wakeBodies() {
    body1->solid->SetAwake(true);
    body2->solid->SetAwake(true);
}

PivotJoint::PivotJoint(Body& first, Body& second, Point anchor1, Point anchor2) {
    b2RevoluteJointDef definition;
    definition.localAnchorA = toMetres(anchor1);
    definition.localAnchorB = toMetres(anchor2);
    attach(first, second, definition);
}

WeldJoint::WeldJoint(Body& first, Body& second, Point anchor1, Point anchor2, double phase) {
    b2WeldJointDef definition;
    definition.localAnchorA = toMetres(anchor1);
    definition.localAnchorB = toMetres(anchor2);
    definition.referenceAngle = toFloat(phase);
    attach(first, second, definition);
}

void WeldJoint::setAnchor2(Point anchor) {
    if (!joint)
        return;
    static_cast<b2WeldJoint*>(joint)->*WeldFields::ANCHOR2 = toMetres(anchor);
    wakeBodies();
}

void WeldJoint::setPhase(double phase) {
    if (!joint)
        return;
    static_cast<b2WeldJoint*>(joint)->*WeldFields::PHASE = toFloat(phase);
    wakeBodies();
}

} // namespace ks::games::physics
