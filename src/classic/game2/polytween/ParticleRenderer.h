#pragma once

#include "classic/game2/polytween/IParticleRenderer.h"
#include "classic/game2/polytween/TweenTarget.h"

namespace ks::classic::game2::polytween {

/// Follows a particle, runs its template's tweens and calls back, but draws nothing. The particle's system owns it.
class ParticleRenderer : public IParticleRenderer, public TweenTarget {
public:
    void destroy() override;
    void reset() override;
    void create(const ParticleInit& init, std::shared_ptr<Particle> particle, Random& random) override;
    void addedToRenderer(IParticleSystemRenderer& renderer) override;
    void removedFromRenderer(IParticleSystemRenderer& renderer) override;
    void beginUpdate(Ms fixedTime, double fixedDt) override;
    void update(Ms now, double dt, double fixedDt) override;
    void render() override;

    double rotation() const override { return life.renderRotation; }
    double x() const override { return life.renderX; }
    double y() const override { return life.renderY; }
    const Rectangle& bounds() const override { return box; }
    Particle* particle() const override { return life.particle.get(); }
    bool lerpValues() const override { return life.lerpValues; }
    bool isActive() const override { return life.active; }
    const PropertyTweener* tweener() const { return life.tweener.get(); }

    void setOnAdded(RendererCallback callback) override { life.onAdded = std::move(callback); }
    void setOnRender(RendererCallback callback) override { life.onRender = std::move(callback); }
    void setOnRemoved(RendererCallback callback) override { life.onRemoved = std::move(callback); }

    void setProperty(std::string_view, double) override {}

protected:
    static double lerp(double a, double b, double t);
    /// Takes the shorter way round, taking off a turn at a time. Exactly half a turn away stays where it is.
    static double lerpAngle(double a, double b, double t, bool degrees = false);

    Rectangle box;
    /// Drawn at each `create`, for all of the particle's random looks.
    double rand1 = 0, rand2 = 0;

private:
    /// What is known about the particle's present life.
    struct Life {
        std::shared_ptr<Particle> particle;
        double renderX = 0, renderY = 0, renderRotation = 0;
        bool lerpValues = false, active = false;
        std::shared_ptr<const PropertyTweener> tweener;
        RendererCallback onAdded, onRender, onRemoved;
    };

    void showAt(double x, double y, double radians);

    Life life;
    bool beingRendered = false;
    Ms lastFixedTime = 0;
    double prevElapsed = 0;
};

} // namespace ks::classic::game2::polytween
