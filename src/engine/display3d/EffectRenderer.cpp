/*
 * Derives alpha and scale from how much of the effect's life has passed. `beginUpdate` notes the
 * elapsed time ahead of each fixed step, and `update` blends from there to the present value, so
 * the change runs smoothly between steps.
 */
#include "engine/display3d/EffectRenderer.h"

namespace ks::engine {

void EffectRenderer::activate() {
    effect = entity.as<Effect>();
    DisplayObjectRenderer3D::activate();
    // Gives a blend that comes before the first step a valid start value.
    _elapsedBeforeStep = effect->elapsed;
}

void EffectRenderer::beginUpdate(Millis step) {
    DisplayObjectRenderer3D::beginUpdate(step);
    if (useLerp && effect)
        _elapsedBeforeStep = effect->elapsed;
}

void EffectRenderer::update(Millis dt, Millis step) {
    DisplayObjectRenderer3D::update(dt, step);
    if (!useLerp || !effect)
        return;
    const double share = shareOfLife();
    for (const auto& object : _displayObjects) {
        if (fadeOut)
            object->setAlpha(std::max(1 - share, 0.0));
        if (_scaling)
            object->setScale(lerp(scaleFrom.x, scaleTo.x, share), lerp(scaleFrom.y, scaleTo.y, share));
    }
}

double EffectRenderer::shareOfLife() const {
    // Avoids a division by zero: such an effect stays opaque and at `scaleFrom`.
    if (effect->life <= 0)
        return 0;
    // `life` is in seconds: 480 and 520 ms at a blend of 0.5, over a life of 2, give 500 / 2000 =
    // 0.25.
    return lerp(_elapsedBeforeStep, effect->elapsed, lerpPercent()) / (effect->life * MILLIS_PER_SECOND);
}

void EffectRenderer::deserialize(const Bundle& bundle) {
    DisplayObjectRenderer3D::deserialize(bundle);
    bundle.read("fadeOut", fadeOut);
    // `|=` runs the read in any case, where `||` could skip it. One scale is enough, as the other
    // stays at 1.
    _scaling |= bundle.read("scaleTo", scaleTo);
    _scaling |= bundle.read("scaleFrom", scaleFrom);
}

} // namespace ks::engine
