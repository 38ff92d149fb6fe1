/*
 * Moves, turns, scales and tints one sprite over a limited life. `init` copies the settings and
 * must come before `start`, which shows the particle; each `update` then advances the motion and
 * the ramps, or ends the particle once its life is over. The ramps write into `colours` and
 * `size`, and `show` passes these on to the sprite.
 */
#include "classic/game1/particles/Particle.h"

#include "math/MathEx.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

using math::MathEx;

constexpr Millis DEFAULT_LIFE = 1000;

// Speed 10 along x turned by 90 degrees becomes (0, 10).
Point turned(Point vector, double degrees) {
    return Matrix::rotation(MathEx::degToRad(degrees)).transform(vector);
}

std::vector<double> channelOf(const std::vector<Rgb>& colours, int (*channel)(Rgb)) {
    std::vector<double> levels(colours.size());
    std::ranges::transform(colours, levels.begin(), channel);
    return levels;
}

} // namespace

void Particle::setUp() {
    Sprite::setUp();
    setVisible(false);
}

void Particle::init(const ParticleEmitterData& settings, double speed, double degrees) {
    // Set before any ramp is added, as each ramp is spread over this life.
    life = std::trunc(givenOr(settings.pLife, DEFAULT_LIFE));
    v = turned({speed, 0}, degrees);
    force = {settings.xForce, settings.yForce};
    angVel = settings.angVel;
    autoRotate = settings.autoRotate;
    drag = givenOr(settings.drag, 1);
    friction = givenOr(settings.friction, 1);
    toPoint = settings.emitToPoint;
    onStart = settings.pOnStart;
    onUpdate = settings.pOnUpdate;
    onComplete = settings.pOnComplete;

    // A particle can be set up again, so the old ramps must go before new ones are added.
    ramps.clear();
    colours = {};
    // Starts from the sprite's present scale, which stays if the settings give none.
    size = {scaleX(), scaleY()};
    addRamp(colours.alphaMultiplier, settings.alpha);
    addRamp(size.x, settings.scaleX);
    addRamp(size.y, settings.scaleY);
    addColourRamps(settings);
    show();
}

// No steps leave the value alone, one step fixes it, and several become a ramp.
void Particle::addRamp(double& value, const std::vector<double>& steps) {
    if (steps.size() == 1)
        value = steps[0];
    else if (!steps.empty())
        ramps.emplace_back(value, steps, life);
}

void Particle::addColourRamps(const ParticleEmitterData& settings) {
    if (!settings.color.empty()) {
        // With the multipliers at zero the offsets alone make the colour: 0xFF9900 gives 255, 153
        // and 0. The hue and offset settings are then ignored.
        colours.redMultiplier = colours.greenMultiplier = colours.blueMultiplier = 0;
        addRamp(colours.redOffset, channelOf(settings.color, redOf));
        addRamp(colours.greenOffset, channelOf(settings.color, greenOf));
        addRamp(colours.blueOffset, channelOf(settings.color, blueOf));
        return;
    }
    addRamp(colours.redMultiplier, settings.redHue);
    addRamp(colours.greenMultiplier, settings.greenHue);
    addRamp(colours.blueMultiplier, settings.blueHue);
    addRamp(colours.redOffset, settings.redOffset);
    addRamp(colours.greenOffset, settings.greenOffset);
    addRamp(colours.blueOffset, settings.blueOffset);
}

void Particle::show() {
    setColorTransform(colours);
    if (size != Point{scaleX(), scaleY()})
        setScale(size.x, size.y);
}

// Keeps the heading. A particle at rest has angle 0, so it sets off along x.
void Particle::setVelocity(double speed) {
    v = turned({speed, 0}, angle());
}

double Particle::angle() const {
    return MathEx::radToDeg(std::atan2(v.y, v.x));
}

void Particle::setAngle(double degrees) {
    v = turned({velocity(), 0}, degrees);
}

void Particle::start() {
    // The life is counted from the first update after this, not from this call.
    born.reset();
    setVisible(true);
    onStart(*this);
}

void Particle::end() {
    // The handler runs while the particle is still visible.
    onComplete(*this);
    setVisible(false);
}

void Particle::update(uint32_t time, Seconds dt) {
    if (dead())
        return;
    born = born.value_or(time);
    if (time - *born >= life)
        return end();

    // A particle with a target is only steered: force, friction and drag don't touch it.
    if (toPoint) {
        steer(dt);
    } else {
        // Friction weakens the force and drag the velocity, each once per update.
        force = force * friction;
        v = (v + force * dt) * drag;
    }
    setPosition(position() + v * dt);
    setRotation(autoRotate ? angle() : rotation() + angVel * dt);
    for (utils::PropertyModifier& ramp : ramps)
        ramp.update(dt);
    show();
    onUpdate(*this);
}

/// Turns hardest when the target lies square to the path.
void Particle::steer(Seconds dt) {
    const Point toTarget = *toPoint - localToGlobal({});
    const double lengths = v.length() * toTarget.length();
    // The cross product over both lengths is the sine of the angle to the target, and its sign
    // gives the side to turn to. A target square to the path turns it by the full `angVel * dt`,
    // one dead ahead or behind not at all. The check avoids dividing by zero.
    if (lengths > 0)
        v = turned(v, (v.x * toTarget.y - v.y * toTarget.x) / lengths * angVel * dt);
}

} // namespace ks::classic::game1
