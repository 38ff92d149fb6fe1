/*
 * Merges given settings into those already held, in two ways. `readRun` writes each of its fields
 * at every read, with a default where nothing is given, while the other readers go through `take`
 * or a similar test and leave the old value. The shortcuts are resolved here into the fields they
 * stand for and are not copied themselves, so the emitter needs to look only at the resolved ones.
 */
#include "classic/game1/particles/ParticleEmitterData.h"

#include "platform/core/Numbers.h"

namespace ks::classic::game1 {
namespace {

using Data = ParticleEmitterData;

constexpr double DEFAULT_LIFE = 1000;
constexpr double DEFAULT_EMIT_TIME = 33;
constexpr double DEFAULT_SPEED = 100;

// NaN counts as not given, like 0. An optional counts by whether it holds something, so a point at
// (0, 0) is given.
template <typename Setting>
bool isGiven(const Setting& setting) {
    if constexpr (std::is_same_v<Setting, double>)
        return givenOr(setting, 0) != 0;
    else if constexpr (requires { setting.empty(); })
        return !setting.empty();
    else
        return static_cast<bool>(setting);
}

template <typename Setting>
void take(Setting& setting, const Setting& given) {
    if (isGiven(given))
        setting = given;
}

void readRun(Data& data, const Data& given) {
    data.life = roundHalfUp(givenOr(given.life, DEFAULT_LIFE));
    // Rounding follows the choice of default: 0.4 counts as given and becomes 0, not 1.
    data.minEmit = roundHalfUp(givenOr(given.emitNum, givenOr(given.minEmit, 1)));
    data.maxEmit = roundHalfUp(givenOr(given.emitNum, givenOr(given.maxEmit, 1)));
    data.emitTime = roundHalfUp(givenOr(given.emitTime, DEFAULT_EMIT_TIME));
    // Copied as it is, so a later read can switch it off; `autoRotate` goes through `take` and,
    // once on, stays on.
    data.customEmit = given.customEmit;
    data.angle = givenOr(given.angle, 0);
    data.theta = givenOr(given.theta, 0);
    data.minVel = givenOr(given.vel, givenOr(given.minVel, DEFAULT_SPEED));
    data.maxVel = givenOr(given.vel, givenOr(given.maxVel, DEFAULT_SPEED));
    data.xForce = roundHalfUp(givenOr(given.xForce, 0));
    data.yForce = roundHalfUp(givenOr(given.yForce, 0));
}

void readShapes(Data& data, const Data& given) {
    take(data.emitArea, given.emitArea);
    // A line needs both ends; a shorter one leaves the old line in place.
    if (given.emitLine.size() >= 2)
        data.emitLine = given.emitLine;
    // A list and a single point replace each other, because `pickStart` looks at the list first
    // and an old one would hide a new point. A list of one point does not count.
    if (given.emitPoints.size() >= 2 || given.emitPoint) {
        const bool several = given.emitPoints.size() >= 2;
        data.emitPoints = several ? given.emitPoints : std::vector<Point>{};
        data.emitPoint = several ? std::nullopt : given.emitPoint;
    }
    // Truncated before the test, so a radius of 0.7 becomes 0 and the old circle stays.
    take(data.emitCircle, std::trunc(given.emitCircle));
    take(data.emitToPoint, given.emitToPoint);
}

void readRamps(Data& data, const Data& given) {
    const auto readFamily = [&](std::initializer_list<Data::Ramp Data::*> ramps, const Data::Ramp& shortcut) {
        // A `scale` of {1, 2} goes to both `scaleX` and `scaleY`, even if either is given too.
        for (const auto ramp : ramps)
            take(data.*ramp, shortcut.empty() ? given.*ramp : shortcut);
    };
    take(data.alpha, given.alpha);
    readFamily({&Data::scaleX, &Data::scaleY}, given.scale);
    readFamily({&Data::redHue, &Data::greenHue, &Data::blueHue}, given.hue);
    readFamily({&Data::redOffset, &Data::greenOffset, &Data::blueOffset}, given.offset);
    take(data.color, given.color);
}

} // namespace

void ParticleEmitterData::read(const ParticleEmitterData& given) {
    readRun(*this, given);
    readShapes(*this, given);
    readRamps(*this, given);
    for (const auto callback : {&Data::onStart, &Data::onUpdate, &Data::onComplete, &Data::onEmit})
        take(this->*callback, given.*callback);
    for (const auto callback : {&Data::pOnStart, &Data::pOnUpdate, &Data::pOnComplete})
        take(this->*callback, given.*callback);
    // These have no default here and may stay 0; whoever uses them supplies one, as `emit` does
    // with 1 for the scales.
    for (const auto number : {&Data::pLife, &Data::drag, &Data::friction, &Data::angVel, &Data::minAngVel,
                              &Data::maxAngVel, &Data::minScale, &Data::maxScale})
        take(this->*number, given.*number);
    take(classObj, given.classObj);
    take(baseClassObj, given.baseClassObj);
    take(autoRotate, given.autoRotate);
}

} // namespace ks::classic::game1
