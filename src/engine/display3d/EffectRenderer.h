#pragma once

#include "engine/display3d/DisplayObjectRenderer3D.h"
#include "engine/dynamics/Effect.h"

namespace ks::engine {

/// Shows an `Effect`, fading and scaling its objects over the effect's life. Neither happens without `useLerp`.
class EffectRenderer : public DisplayObjectRenderer3D {
public:
    /// Throws `TypeError` when the entity is not an effect.
    void activate() override;
    void beginUpdate(Millis step) override;
    void update(Millis dt, Millis step) override;
    void deserialize(const Bundle& bundle) override;

    WeakRef<Effect> effect;
    bool fadeOut = false;
    Point scaleFrom{1, 1};
    Point scaleTo{1, 1};

protected:
    /// On once a bundle has given either scale.
    bool _scaling = false;

private:
    /// From 0 to about 1, blended between steps like the position.
    double shareOfLife() const;

    Millis _elapsedBeforeStep = 0;
};

} // namespace ks::engine
