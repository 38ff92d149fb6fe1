/*
 * Keeps a rigid body's state and shapes in world units and mirrors them into a Box2D body while it
 * belongs to a space. Setters change the body's own fields first and then pass the change on if
 * there is a solid. Changes to shapes, materials or filters rebuild the fixtures and end by
 * writing the mass; readState carries position and motion the other way. Contacts are kept as a
 * list of arbiters, which is cleaned of departed bodies when it is asked for.
 */
#include "games/physics/Body.h"

#include "games/physics/Box2DBridge.h"
#include "games/physics/Constraint.h"
#include "games/physics/Space.h"

#include <algorithm>
#include <cmath>

namespace ks::games::physics {

namespace {

/// Keeps slivers and bodies without shapes within what the solver can handle.
constexpr double SMALLEST_MASS = 1e-4;
constexpr double SMALLEST_GYRATION_RADIUS = 1;

// One shape may need several Box2D parts. Each fixture carries the index of its shape, which is
// how setCircleRadius finds the right ones again. Box2D clones the part, so it need not outlive
// the call.
void addFixtures(b2Body& solid, const Shape& shape, size_t shapeIndex) {
    b2FixtureDef fixture;
    fixture.userData.pointer = shapeIndex;
    fixture.friction = toFloat(std::max(0.0, shape.material.dynamicFriction));
    fixture.restitution = toFloat(shape.material.elasticity);
    fixture.filter.categoryBits = shape.filter.collisionGroup;
    fixture.filter.maskBits = shape.filter.collisionMask;
    forEachSolidPart(shape, [&](const b2Shape& part) {
        fixture.shape = &part;
        solid.CreateFixture(&fixture);
    });
}

} // namespace

Body::~Body() {
    setSpace(nullptr);
}

void Body::setSpace(Space* space) {
    if (space == home)
        return;
    // The old space is left before the new one is entered, since a body has only one solid and one
    // home.
    if (home)
        leave();
    if (space)
        enter(*space);
}

void Body::enter(Space& space) {
    b2BodyDef definition;
    definition.type = isStatic() ? b2_staticBody : b2_dynamicBody;
    definition.position = toMetres(state.position);
    definition.angle = toFloat(state.rotation);
    definition.bullet = isBullet;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    home = &space;
    solid = space.admit(*this, definition);
    // The arbiter list is empty at this point, so earlier departures do not matter to it.
    departuresSeen = space.departures;
    movedSlot = NOT_MOVED;
    wasAwake = true;
    // Creates the fixtures and, through writeMass, also hands over the velocities, which the
    // definition does not carry.
    shapesChanged();
}

void Body::leave() {
    // The loop relies on release taking the constraint off this list. It runs while the solid
    // still exists, because Box2D destroys a body's joints along with the body.
    while (!constraints.empty())
        constraints.back()->release();
    home->dismiss(*this);
    arbiterList.clear();
    home = nullptr;
    solid = nullptr;
}

void Body::addShape(Shape shape) {
    shapeList.push_back(std::move(shape));
    shapesChanged();
}

void Body::setShapeMaterials(const Material& material) {
    for (Shape& shape : shapeList)
        shape.material = material;
    shapesChanged();
}

void Body::setShapeFilters(const InteractionFilter& filter) {
    for (Shape& shape : shapeList)
        shape.filter = filter;
    shapesChanged();
}

void Body::setShapeFluidProperties(const FluidProperties& properties) {
    for (Shape& shape : shapeList)
        shape.fluidProperties = properties;
}

void Body::scaleShapes(double factor) {
    for (Shape& shape : shapeList)
        shape.scale(factor);
    shapesChanged();
}

// The fixture's radius is changed in place, because rebuilding it would destroy its contacts. The
// index must name an existing circle. The total mass is corrected by the difference between the
// old and the new circle.
void Body::setCircleRadius(size_t shapeIndex, double radius) {
    Shape& circle = shapeList.at(shapeIndex);
    totalMass -= circle.mass();
    circle.radius = radius;
    totalMass += circle.mass();
    if (!solid)
        return;
    for (b2Fixture* fixture = solid->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (shapeIndexOf(*fixture) == shapeIndex)
            forEachSolidPart(circle, [&](const b2Shape& part) { fixture->GetShape()->m_radius = part.m_radius; });
    writeMass();
    // Setting the transform, even to the same pose, makes Box2D refresh the fixtures' bounds for
    // the new radius.
    writePose();
}

// Recomputes the totals and flags even outside a space, so mass() is right before the body enters
// one.
void Body::shapesChanged() {
    totalMass = 0;
    hasCircle = hasFluid = reportsOverlaps = false;
    for (const Shape& shape : shapeList) {
        totalMass += shape.mass();
        hasCircle |= shape.isCircle();
        hasFluid |= shape.fluidEnabled;
        reportsOverlaps |= shape.filter.reportsOverlaps;
    }
    if (!solid)
        return;

    while (b2Fixture* fixture = solid->GetFixtureList())
        solid->DestroyFixture(fixture);
    // Shapes that collide with nothing stay out of the broad phase, so their motion cannot change the order in
    // which the others' contacts are found.
    for (size_t i = 0; i < shapeList.size(); ++i)
        if (!shapeList[i].fluidEnabled && !shapeList[i].filter.collidesWithNothing())
            addFixtures(*solid, shapeList[i], i);
    // Comes last because Box2D recomputes the mass when a fixture is destroyed.
    writeMass();
}

/// Box2D would take the mass from the inset fixtures, so it is told the true one.
void Body::writeMass() {
    Point moment;
    double inertia = 0;
    for (const Shape& shape : shapeList) {
        moment = moment + shape.centroid() * shape.mass();
        inertia += shape.inertia();
    }
    const double mass = std::max(totalMass, SMALLEST_MASS);
    const Point centre = totalMass > 0 ? moment * (1 / totalMass) : Point{};
    const double lever = centre.dot(centre);
    // Box2D takes inertia about the body's origin, subtracts mass times the squared distance to
    // the centre and needs a positive rest. With mass 2 and a centre at (3, 4), the limit is 2 *
    // (25.025 + 1) = 52.05; subtracting 50 leaves 2.05.
    inertia = std::max(inertia, mass * (lever * 1.001 + SMALLEST_GYRATION_RADIUS * SMALLEST_GYRATION_RADIUS));

    // This order matters. Fixing the rotation resets Box2D's mass data and spin, and setting the
    // mass can alter the linear velocity, so the velocities are written last.
    solid->SetFixedRotation(!mayRotate);
    const b2MassData data{toFloat(mass), toMetres(centre), toFloat(inertia / (UNITS_PER_METRE * UNITS_PER_METRE))};
    solid->SetMassData(&data);
    solid->SetLinearVelocity(toMetres(state.velocity));
    solid->SetAngularVelocity(toFloat(state.angularVelocity));
}

void Body::setType(Type newType) {
    type = newType;
    if (isStatic()) {
        // A static body keeps its pose but loses its motion.
        state = {.position = state.position, .rotation = state.rotation};
        arbiterList.clear();
    }
    if (!solid)
        return;
    solid->SetType(isStatic() ? b2_staticBody : b2_dynamicBody);
    // Changing the type makes Box2D recompute the mass, so it is written again.
    writeMass();
}

void Body::setAllowRotation(bool allow) {
    mayRotate = allow;
    if (!allow)
        state.angularVelocity = 0;
    if (!solid)
        return;
    writeMass();
    solid->SetAwake(true);
}

void Body::setBullet(bool bullet) {
    isBullet = bullet;
    if (solid)
        solid->SetBullet(bullet);
}

void Body::setPosition(Point position) {
    state.position = position;
    writePose();
}

void Body::setRotation(double rotation) {
    state.rotation = rotation;
    writePose();
}

void Body::writePose() {
    if (!solid)
        return;
    // What rested on the body must notice that it has gone.
    for (b2ContactEdge* edge = solid->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    solid->SetTransform(toMetres(state.position), toFloat(state.rotation));
    solid->SetAwake(true);
}

void Body::setVelocity(Point velocity) {
    state.velocity = velocity;
    if (solid)
        solid->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(double angularVelocity) {
    // Spin is refused for a body that is static or may not rotate.
    state.angularVelocity = mayRotate && !isStatic() ? angularVelocity : 0;
    if (solid)
        solid->SetAngularVelocity(toFloat(state.angularVelocity));
}

// Forces add up: (0, 3) and then (2, 1) leave (2, 4). Static bodies ignore them.
void Body::applyForce(Point force) {
    if (!isStatic())
        pendingForce = pendingForce + force;
}

// Needs a solid, so it may run only while the body is in a space.
void Body::readState() {
    state = {toUnits(solid->GetPosition()), solid->GetAngle(), toUnits(solid->GetLinearVelocity()),
             solid->GetAngularVelocity()};
}

// Comparing the two counts avoids a search while nobody has left.
const std::vector<Arbiter>& Body::arbiters() const {
    if (home && departuresSeen != home->departures)
        forgetDeparted();
    return arbiterList;
}

void Body::forgetDeparted() const {
    departuresSeen = home->departures;
    const auto& gone = home->departed;
    // Only addresses are compared, because a departed body may already have been destroyed.
    std::erase_if(arbiterList, [&](const Arbiter& arbiter) {
        return std::find(gone.begin(), gone.end(), arbiter.other) != gone.end();
    });
}

bool Body::contains(Point world) const {
    const Point local = worldToLocal(world);
    return std::any_of(shapeList.begin(), shapeList.end(), [&](const Shape& shape) { return shape.contains(local); });
}

// Turns each point about the body's origin and adds the position at the end. A circle only needs
// its centre turned, with the radius as margin: radius 5 at (10, 0), turned a quarter, spans -5 to
// 5 across and 5 to 15 down.
Rectangle Body::boundsAt(Point position, double rotation) const {
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    Point low{HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL};
    const auto include = [&](Point local, double margin) {
        const Point turned{local.x * cosine - local.y * sine, local.x * sine + local.y * cosine};
        low = {std::min(low.x, turned.x - margin), std::min(low.y, turned.y - margin)};
        high = {std::max(high.x, turned.x + margin), std::max(high.y, turned.y + margin)};
    };
    for (const Shape& shape : shapeList) {
        if (shape.isCircle())
            include(shape.centre, shape.radius);
        for (Point corner : shape.verts)
            include(corner, 0);
    }
    // Without shapes the limits are still infinite and reversed, so an empty rectangle at the
    // position is returned.
    if (low.x > high.x)
        return {position.x, position.y, 0, 0};
    return {position.x + low.x, position.y + low.y, high.x - low.x, high.y - low.y};
}

// Static bodies and bodies outside a space count as sleeping.
bool Body::isSleeping() const {
    return !solid || isStatic() || !solid->IsAwake();
}

/// Friction is left out: the solver may leave opposed friction under a body that merely stands.
double Body::crushFactor() const {
    // Takes the length of the summed pressures from the sum of their lengths. Pressures of (0, 10)
    // and (0, -10) on a mass of 4 give (20 - 0) / 4 = 5, while a single contact gives 0, since
    // nothing opposes it.
    double magnitudes = 0;
    Point sum;
    for (const Arbiter& arbiter : arbiters()) {
        magnitudes += std::sqrt(arbiter.pressure.dot(arbiter.pressure));
        sum = sum + arbiter.pressure;
    }
    return (magnitudes - std::sqrt(sum.dot(sum))) / std::max(totalMass, SMALLEST_MASS);
}

} // namespace ks::games::physics
