/*
 * Draws a random direction within a cone for each particle and has the system create it at the
 * emitter's point. A step runs the base emitter first and then turns the cone and moves the point,
 * so anything the base emits in that step still uses the old ones. For debugging, the cone is
 * painted as a wedge whose rim is made of short curves.
 */
#include "classic/game2/polytween/PointEmitter.h"

#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/polytween/Random.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/Graphics.h"

#include <cmath>

namespace ks::classic::game2::polytween {
namespace {

using math::MathEx;

constexpr double CONE_RADIUS = 25;
/// One curve stands for at most 30 degrees of an arc.
constexpr double ARC_SEGMENT = 0.523598775;

} // namespace

void PointEmitter::update(Ms step, double seconds) {
    Emitter::update(step, seconds);
    angle += spin * seconds;
    if (!followObject)
        return;
    // No place, or a NaN coordinate, leaves the emitter where it was.
    if (const auto place = followObject(); place && !std::isnan(place->x) && !std::isnan(place->y))
        setTo(place->x, place->y);
}

void PointEmitter::emitOne(ParticleSystem& system) {
    system.createParticle(x, y, drawDirection(system));
}

double PointEmitter::drawDirection(ParticleSystem& system) const {
    // An angle of 90 with a range of 15 gives 75 to 105 degrees.
    return system.random().range(angle - angleRange, angle + angleRange);
}

void PointEmitter::setProperty(std::string_view name, double value) {
    static constexpr std::pair<std::string_view, double PointEmitter::*> FIELDS[] = {
        {"angle", &PointEmitter::angle}, {"angleRange", &PointEmitter::angleRange}, {"spin", &PointEmitter::spin}};
    setField(*this, FIELDS, name, value);
    Emitter::setProperty(name, value);
}

void PointEmitter::paint(Graphics& canvas) const {
    paintCone(canvas);
    canvas.noLine();
    canvas.beginFill(0xFF0000);
    canvas.drawCircle(x, y, 2);
    canvas.endFill();
}

void PointEmitter::paintCone(Graphics& canvas) const {
    canvas.lineStyle(1, 0xFFFF00);
    paintWedge(canvas, x, y, CONE_RADIUS, 2 * angleRange, angle - angleRange);
}

void PointEmitter::paintWedge(Graphics& canvas, double x, double y, double radius, double sweep, double start) {
    double at = start * MathEx::DEG2RAD;
    const auto arc = [&](double span) {
        at += span;
        const double rimX = x + radius * std::cos(at), rimY = y + radius * std::sin(at);
        // The control point lies where the tangents at both ends of the curve meet, this far back
        // from the new rim point.
        const double reach = radius * std::tan(span / 2);
        canvas.curveTo(rimX + reach * std::sin(at), rimY - reach * std::cos(at), rimX, rimY);
    };

    canvas.moveTo(x, y);
    canvas.lineTo(x + radius * std::cos(at), y + radius * std::sin(at));
    // A sweep of 75 degrees gives 2 full segments, and the last 15 degrees are left to `rest`.
    const int segments = toInt32(sweep * MathEx::DEG2RAD / ARC_SEGMENT);
    for (int i = 0; i < segments; ++i)
        arc(ARC_SEGMENT);
    if (const double rest = sweep * MathEx::DEG2RAD - segments * ARC_SEGMENT; rest != 0)
        arc(rest);
    canvas.lineTo(x, y);
}

} // namespace ks::classic::game2::polytween
