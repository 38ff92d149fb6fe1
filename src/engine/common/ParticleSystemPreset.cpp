/*
 * Fills a particle preset from a bundle. Two tables pair each key with a pointer to the member it
 * sets, one for plain numbers and one for angles, and `deserialize` walks both before it handles
 * the count, the blend names and the colours singly.
 */
#include "engine/common/ParticleSystemPreset.h"

#include "engine/dynamics/Bundle.h"
#include "math/MathEx.h"

namespace ks::engine {
namespace {

using Preset = ParticleSystemPreset;

// A new `double` field needs a row here to be loaded, or in `ANGLES` if it is an angle.
constexpr std::pair<const char*, double Preset::*> NUMBERS[] = {
    {"emitterLifespan", &Preset::emitterLifespan},
    {"emitterXVariance", &Preset::emitterXVariance},
    {"emitterYVariance", &Preset::emitterYVariance},
    {"lifespan", &Preset::lifespan},
    {"lifespanVariance", &Preset::lifespanVariance},
    {"startScale", &Preset::startScale},
    {"startScaleVariance", &Preset::startScaleVariance},
    {"endScale", &Preset::endScale},
    {"endScaleVariance", &Preset::endScaleVariance},
    {"speed", &Preset::speed},
    {"speedVariance", &Preset::speedVariance},
    {"gravityX", &Preset::gravityX},
    {"gravityY", &Preset::gravityY},
    {"radialAcceleration", &Preset::radialAcceleration},
    {"radialAccelerationVariance", &Preset::radialAccelerationVariance},
    {"tangentialAcceleration", &Preset::tangentialAcceleration},
    {"tangentialAccelerationVariance", &Preset::tangentialAccelerationVariance},
};

// These are converted on loading, so 90 in the bundle becomes about 1.5708. An angle listed in
// `NUMBERS` would keep its degrees.
constexpr std::pair<const char*, double Preset::*> ANGLES[] = {
    {"emitterRotation", &Preset::emitterRotation},
    {"emitAngle", &Preset::emitAngle},
    {"emitAngleVariance", &Preset::emitAngleVariance},
    {"startRotation", &Preset::startRotation},
    {"startRotationVariance", &Preset::startRotationVariance},
    {"endRotation", &Preset::endRotation},
    {"endRotationVariance", &Preset::endRotationVariance},
};

// Without a nested bundle under `key` the colour keeps its value, such as the opaque white that
// `startColor` begins with.
void parseColor(const Bundle& bundle, ParticleColor& color, std::string_view key) {
    if (const auto channels = bundle.getBundle(key)) {
        channels->read("red", color.red);
        channels->read("green", color.green);
        channels->read("blue", color.blue);
        channels->read("alpha", color.alpha);
    }
}

} // namespace

void ParticleSystemPreset::deserialize(const Bundle& bundle) {
    for (const auto& [key, field] : NUMBERS)
        bundle.read(key, this->*field);
    for (const auto& [key, field] : ANGLES)
        if (bundle.contains(key))
            this->*field = math::MathEx::degToRad(bundle.getDouble(key));
    bundle.read("maxNumParticles", maxNumParticles);
    bundle.read("blendModeSource", blendModeSource);
    bundle.read("blendModeDest", blendModeDest);
    parseColor(bundle, startColor, "startColor");
    parseColor(bundle, startColorVariance, "startColorVariance");
    parseColor(bundle, endColor, "endColor");
    parseColor(bundle, endColorVariance, "endColorVariance");
}

} // namespace ks::engine
