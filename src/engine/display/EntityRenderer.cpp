/*
 * Shows an entity that moves in fixed steps smoothly at the frame rate. `beginUpdate` must run
 * before the entity takes its step, as it snaps to the pose the blend starts from; `update` then
 * runs once a frame and blends towards the pose after the step. Without `useLerp`, while hidden or
 * with a step of 0, `update` shows the entity's pose directly.
 */
#include "engine/display/EntityRenderer.h"

#include <numbers>

namespace ks::engine {

void EntityRenderer::tearDown() {
    entity = nullptr;
    Renderer::tearDown();
}

void EntityRenderer::activate() {
    if (isActive())
        return;
    if (!entity)
        throw Error("No Entity specified for EntityRenderer.");
    // Without this the first blend would start from whatever `prevX` and `prevY` held, which is 0
    // in a new renderer.
    snapToEntity();
    Renderer::activate();
}

void EntityRenderer::beginUpdate(Millis) {
    if (!useLerp || !entity)
        return;
    _lerpTime = 0;
    _lerpPercent = 0;
    snapToEntity();
    _steppedThisFrame = true;
}

void EntityRenderer::update(Millis dt, Millis step) {
    if (entity && useLerp && visible && step != 0)
        blend(dt, step);
    else if (entity)
        show(calcTransform());
    _steppedThisFrame = false;
    Renderer::update(dt, step);
}

// A frame in which a step began keeps the snapped pose and only counts its time. With steps of 40
// ms and frames of 16 ms, the next frames lie at 16 / 40 = 0.4 and 32 / 40 = 0.8.
void EntityRenderer::blend(Millis dt, Millis step) {
    if (!_steppedThisFrame) {
        _lerpPercent = _lerpTime / step;
        const Pose target = calcTransform();
        show({lerp(prevX, target.x, _lerpPercent), lerp(prevY, target.y, _lerpPercent),
              lerpAngle(prevRotation, target.rotation, _lerpPercent, !useRadians)});
    }
    _lerpTime += dt;
}

void EntityRenderer::setVisible(bool shown) {
    // Blend time does not count while hidden, so the blend has to start afresh from here.
    if (shown && !visible && entity)
        snapToEntity();
    Renderer::setVisible(shown);
}

void EntityRenderer::show(const Pose& pose) {
    x = pose.x;
    y = pose.y;
    if (!lockRotation)
        rotation = pose.rotation;
}

void EntityRenderer::snapToEntity() {
    show(calcTransform());
    prevX = x;
    prevY = y;
    if (!lockRotation)
        prevRotation = rotation;
}

double EntityRenderer::lerpAngle(double a, double b, double t, bool degrees) {
    // From 350 to 10 degrees the difference is -340 and the excess 160, so one turn is added to
    // `b` and the blend runs from 350 to 370.
    const double halfTurn = degrees ? 180 : std::numbers::pi;
    const double fullTurn = degrees ? 360 : 6.28318530717;
    // All the turns at once: a level code can hold any angle, and a loop over them might never end.
    if (const double excess = std::abs(b - a) - halfTurn; excess > 0)
        b -= std::copysign(std::ceil(excess / fullTurn) * fullTurn, b - a);
    return lerp(a, b, t);
}

void EntityRenderer::serialize(Bundle& bundle) const {
    Renderer::serialize(bundle);
    if (lockRotation)
        bundle.putBool("lockRotation", lockRotation);
    if (!useLerp)
        bundle.putBool("useLerp", useLerp);
    if (useRadians)
        bundle.putBool("useRadians", useRadians);
    if (!useParentCoordinateSpace)
        bundle.putBool("useParentCoordinateSpace", useParentCoordinateSpace);
}

void EntityRenderer::deserialize(const Bundle& bundle) {
    Renderer::deserialize(bundle);
    bundle.read("lockRotation", lockRotation);
    bundle.read("useLerp", useLerp);
    bundle.read("useRadians", useRadians);
    bundle.read("useParentCoordinateSpace", useParentCoordinateSpace);
}

} // namespace ks::engine
