#pragma once

#include "classic/game2/polytween/PropertyTweener.h"
#include "classic/game2/polytween/Units.h"
#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ks::classic::game2::polytween {

class IParticleRenderer;
class Particle;

using ParticleCallback = std::function<void(Particle&)>;
using RendererCallback = std::function<void(IParticleRenderer&)>;
using RendererClass = std::function<std::shared_ptr<IParticleRenderer>()>;
using DisplayObjectClass = std::function<std::shared_ptr<DisplayObject>()>;

/// The `RendererClass` that makes a `T`.
template <class T>
std::shared_ptr<IParticleRenderer> rendererOf() {
    return std::make_shared<T>();
}

/// What each new particle of a system is like. A value is drawn from value - range to value + range.
/// The system shares it with whoever made it, and a change affects the particles born afterwards.
struct ParticleInit {
    /// Without one, particles get the `ParticleRenderer`, which draws nothing.
    RendererClass rendererClass;

    Ms life = 1000, lifeRange = 0;
    /// Units a second, along the direction of emission.
    double velocity = 0, velocityRange = 0;
    /// The share of its velocity that a particle keeps at each step.
    double friction = 1, frictionRange = 0;
    /// Degrees, and degrees a second.
    double rotation = 0, rotationRange = 0;
    double angVel = 0, angVelRange = 0;
    /// The largest random turn of the velocity in one step, in degrees.
    double wiggle = 0;
    bool autoRotate = false;
    ParticleCallback onCreate, onUpdate, onKill;

    RendererCallback onAdded, onRender, onRemoved;
    bool useLerp = false;
    DisplayObjectClass displayObjectClass;
    /// Picked from when there is no single class.
    std::vector<DisplayObjectClass> displayObjectClasses;
    /// When set, it holds over `scaleX` and `scaleY`.
    double scale = UNSET, scaleRange = 0;
    double scaleX = 1, scaleXRange = 0, scaleY = 1, scaleYRange = 0;
    /// When set, they hold over the scales.
    double width = UNSET, widthRange = 0, height = UNSET, heightRange = 0;
    std::uint32_t tint = 0xFFFFFF;
    double tintAmount = 0, tintAmountRange = 0;
    double alpha = 1, alphaRange = 0;
    std::vector<Filter> filters;
    std::optional<BlendMode> blendMode;
    bool cacheAsBitmap = false, mouseEnabled = false, mouseChildren = false;
    /// The particle lives until its clip shows its last frame, whatever `life` says.
    bool killOnLastFrame = false;
    bool randomFrame = false;
    /// The clip stands still on its first or random frame.
    bool isNotAnimation = false;

    /// Applied to each particle and to its renderer over the particle's life.
    const std::shared_ptr<PropertyTweener> tweener = std::make_shared<PropertyTweener>();
};

} // namespace ks::classic::game2::polytween
