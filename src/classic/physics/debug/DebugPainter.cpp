/*
 * Turns shapes, joints and contacts into drawing calls on one surface. For a shape, a prepare
 * method draws the optional box and then sets line and fill; the shape paints its own outline, and
 * the fill is closed. That order matters, because the box sets a line style of its own and must
 * not be filled. Joints and contacts set their own styles.
 */
#include "classic/physics/debug/DebugPainter.h"

#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/dynamics/RigidBody.h"
#include "classic/physics/dynamics/joints/Joint.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/shapes/Segment.h"
#include "platform/display/Graphics.h"

namespace ks::classic::physics {
namespace {

constexpr uint32_t BOX_COLOUR = 0x000000;
constexpr uint32_t LINE_COLOUR = 0x333333;
constexpr uint32_t FILL_COLOUR = 0xDFECEC;
constexpr uint32_t ASLEEP_FILL = 0xE6DC64;
constexpr uint32_t DROWSY_FILL = 0x73E366;
constexpr uint32_t CONTACT_COLOUR = 0xFF0000;
constexpr double TRANSLUCENT_ALPHA = 0.5;
constexpr double NORMAL_LENGTH = 5;
constexpr double CONTACT_RADIUS = 2;

// The cast is unchecked, so callers look at `shapeType` first.
double thickness(const GeometricShape& segment) {
    return 2 * static_cast<const Segment&>(segment).r;
}

// A circle goes by `readyToSleep` alone and has one sleep colour. Other shapes look at
// `isSleeping` first, and show the drowsy colour while they are only ready to sleep.
uint32_t sleepFill(const GeometricShape& shape, uint32_t awake) {
    if (shape.shapeType == CIRCLE_SHAPE)
        return shape.body->readyToSleep ? ASLEEP_FILL : awake;
    if (shape.body->isSleeping)
        return ASLEEP_FILL;
    return shape.body->readyToSleep ? DROWSY_FILL : awake;
}

} // namespace

void DebugPainter::draw(const GeometricShape& shape, std::optional<uint32_t> ownColour) const {
    if (style == DebugStyle::TRANSLUCENT)
        prepareTranslucent(shape, ownColour);
    else
        prepareOpaque(shape, ownColour);
    shape.paint(surface);
    surface.endFill();
}

void DebugPainter::prepareTranslucent(const GeometricShape& shape, std::optional<uint32_t> ownColour) const {
    const uint32_t awake =
        ownColour.value_or(shape.body->isStatic ? colours.staticBodyColor : colours.dynamicBodyColor);
    // Sleep overrules even a shape's own colour, but the box keeps the waking one.
    const uint32_t colour = shape.body->isSleeping ? colours.sleepingBodyColor : awake;
    drawBox(shape.aabb, awake);
    if (shape.shapeType == SEGMENT_SHAPE) {
        // A segment gets no fill: a line twice its radius wide is its whole body.
        surface.lineStyle(thickness(shape), colour);
        return;
    }
    surface.lineStyle(1, colour);
    surface.beginFill(colour, TRANSLUCENT_ALPHA);
}

void DebugPainter::prepareOpaque(const GeometricShape& shape, std::optional<uint32_t> ownColour) const {
    if (shape.shapeType == SEGMENT_SHAPE) {
        drawBox(shape.aabb, LINE_COLOUR);
        surface.lineStyle(thickness(shape), ownColour.value_or(LINE_COLOUR));
        return;
    }
    drawBox(shape.aabb, BOX_COLOUR);
    surface.lineStyle(2, LINE_COLOUR);
    // The own colour goes into the fill here, but into the line for a segment. Without detail,
    // sleep does not show.
    const uint32_t awake = ownColour.value_or(FILL_COLOUR);
    surface.beginFill(detail ? sleepFill(shape, awake) : awake);
}

void DebugPainter::drawBox(const AABB& box, uint32_t colour) const {
    if (!detail)
        return;
    surface.lineStyle(1, colour);
    surface.drawRect(box.l, box.t, box.r - box.l, box.b - box.t);
}

void DebugPainter::drawLine(Vector2D from, Vector2D to) const {
    surface.moveTo(from.x, from.y);
    surface.lineTo(to.x, to.y);
}

void DebugPainter::draw(const Joint& joint) const {
    if (style == DebugStyle::TRANSLUCENT)
        surface.lineStyle(1, colours.jointColor);
    else
        surface.lineStyle(2, LINE_COLOUR);
    // The lever arms are added as they are, so they must already be turned into the space's frame.
    drawLine(joint.a.p + joint.r1, joint.b.p + joint.r2);
}

void DebugPainter::draw(const Arbiter& arbiter) const {
    if (!detail || style != DebugStyle::TRANSLUCENT)
        return;
    for (const Contact& contact : arbiter.contacts) {
        surface.lineStyle(1, CONTACT_COLOUR);
        drawLine(contact.p, contact.p + contact.n * NORMAL_LENGTH);
        // The dot has no outline, so the line style is set anew for each contact's normal.
        surface.noLine();
        surface.beginFill(CONTACT_COLOUR);
        surface.drawCircle(contact.p.x, contact.p.y, CONTACT_RADIUS);
        surface.endFill();
    }
}

// Sets no line style, so the one already on the surface applies.
void drawBitmap(const Polygon& polygon, Graphics& surface, std::shared_ptr<BitmapData> bitmap, Matrix matrix,
                bool repeat, bool smooth) {
    surface.beginBitmapFill(std::move(bitmap), matrix, repeat, smooth);
    polygon.paint(surface, false);
    surface.endFill();
}

} // namespace ks::classic::physics
