#pragma once

#include "engine/display/Pose.h"
#include "engine/display/Renderer.h"
#include "engine/dynamics/Entity.h"

namespace ks::engine {

/// The renderer of one entity. Entities move in fixed steps and frames come at their own rate, so it shows the state
/// before the latest step and blends towards the state after it as frame time passes.
class EntityRenderer : public Renderer {
public:
    explicit EntityRenderer(Entity* entity = nullptr) : entity(entity) {}

    virtual void setEntity(Entity* followed) { entity = followed; }

    /// Snaps to the entity. Throws `Error` without one.
    void activate() override;
    void beginUpdate(Millis step) override;
    void update(Millis dt, Millis step) override;
    void setVisible(bool shown) override;

    /// How far the latest blended frame lay between two steps. It trails by a frame, and can exceed 1.
    double lerpPercent() const { return _lerpPercent; }

    static double lerp(double a, double b, double t) { return (1 - t) * a + t * b; }
    /// Blends the short way round.
    static double lerpAngle(double a, double b, double t, bool degrees = false);

    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    WeakRef<Entity> entity;
    // Where the blend starts. Set them together with the position to jump without blending.
    double prevX = 0;
    double prevY = 0;
    double prevRotation = 0;
    /// The rotation is not taken from the entity.
    bool lockRotation = false;
    bool useLerp = true;
    bool useRadians = false;
    bool useParentCoordinateSpace = true;

protected:
    void tearDown() override;

    /// Where the entity is now, in the world.
    virtual Pose calcTransform() const { return composedPose(*entity, useParentCoordinateSpace); }

private:
    void snapToEntity();
    void show(const Pose& pose);
    void blend(Millis dt, Millis step);

    Millis _lerpTime = 0;
    double _lerpPercent = 0;
    bool _steppedThisFrame = false;
};

} // namespace ks::engine
