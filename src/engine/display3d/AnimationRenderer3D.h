#pragma once

#include "engine/common/Animation.h"
#include "engine/display3d/DisplayObjectRenderer3D.h"

namespace ks::engine {

/// Shows a jointed figure: its display objects are the pieces, and the current one of its animations poses those that
/// are bound to a part. A subclass places the others after the base `update`.
class AnimationRenderer3D : public DisplayObjectRenderer3D {
public:
    /// Replaces the first animation.
    void setAnimation(AnimationPtr animation);
    /// The first one added becomes current.
    void addAnimation(AnimationPtr animation);
    void addAnimationAt(AnimationPtr animation, int index = 0);
    /// Throws `ArgumentError` for a name that is taken.
    void addAnimationByName(AnimationPtr animation, std::string_view name);
    AnimationPtr getAnimationByName(std::string_view name) const;
    std::vector<std::string> getAllAnimationNames() const;

    void update(Millis dt, Millis step) override;
    /// Appends the "animations", then binds the "partGraphics" (part name to object name) in all that there are.
    void deserialize(const Bundle& bundle) override;

    /// May be null. Setting it neither stops nor restarts anything.
    AnimationPtr curAnimation;

protected:
    void tearDown() override;
    /// Poses nothing, and measures the visible objects.
    void updateGraphics() override;

    std::vector<AnimationPtr> _animations;

private:
    void readAnimation(const Bundle& entry);

    std::map<std::string, AnimationPtr, std::less<>> _animationNames;
};

} // namespace ks::engine
