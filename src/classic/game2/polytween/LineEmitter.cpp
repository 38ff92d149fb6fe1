/*
 * Gives each particle a random birthplace on a rotated line, with the direction drawn by the base
 * class. `emitOne` and `paint` use the same span and `along`, so the drawing shows where particles
 * really appear.
 */
#include "classic/game2/polytween/LineEmitter.h"

#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/polytween/Random.h"
#include "math/MathEx.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2::polytween {

// The clamp keeps the position within the span. Length 100 with offset 0.5 spans -25 to 25, with
// offset 0 it spans 0 to 50.
LineEmitter::LineEmitter(double x, double y, double length, double rotation, double rotationOffset)
    : PointEmitter(x, y), length(length), rotation(rotation), rotationOffset(std::clamp(rotationOffset, 0.0, 1.0)) {}

void LineEmitter::update(Ms step, double seconds) {
    // Particles emitted in this call still use the angle from before the turn. The turn itself
    // does not depend on `started`, so a stopped emitter keeps turning while it is updated.
    PointEmitter::update(step, seconds);
    rotation += angVel * seconds;
}

Point LineEmitter::along(double distance) const {
    const double radians = rotation * math::MathEx::DEG2RAD;
    return {x + std::cos(radians) * distance, y + std::sin(radians) * distance};
}

void LineEmitter::emitOne(ParticleSystem& system) {
    const Point place = along(system.random().range(spanStart(), spanEnd()));
    system.createParticle(place.x, place.y, drawDirection(system));
}

void LineEmitter::setProperty(std::string_view name, double value) {
    static constexpr std::pair<std::string_view, double LineEmitter::*> FIELDS[] = {
        {"length", &LineEmitter::length},
        {"rotation", &LineEmitter::rotation},
        {"angVel", &LineEmitter::angVel},
        {"rotationOffset", &LineEmitter::rotationOffset}};
    // The name goes on to the base class even when it matched here.
    setField(*this, FIELDS, name, value);
    PointEmitter::setProperty(name, value);
}

void LineEmitter::paint(Graphics& canvas) const {
    const auto line = [&](Point from, Point to) {
        canvas.moveTo(from.x, from.y);
        canvas.lineTo(to.x, to.y);
    };
    paintCone(canvas);
    // Red marks the span, the white cross the emitter's position.
    canvas.lineStyle(1, 0xFF0000);
    line(along(spanStart()), along(spanEnd()));
    canvas.lineStyle(1, 0xFFFFFF);
    line({x - 5, y - 5}, {x + 5, y + 5});
    line({x - 5, y + 5}, {x + 5, y - 5});
}

} // namespace ks::classic::game2::polytween
