#pragma once

#include "classic/game2/polytween/PropertyTweener.h"
#include "classic/game2/polytween/Units.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ks::inline platform {
class Graphics;
}

namespace ks::classic::game2::polytween {

class ParticleSystem;

/// Decides when, where and how many particles are born. This kind emits from one point in all directions.
/// Its system shares it with the game object that moves it, which may go on doing so after the system is gone.
class Emitter : public TweenTarget {
public:
    using Callback = std::function<void(Emitter&)>;

    double x = 0, y = 0;
    Ms life = 1000, elapsedTime = 0;
    /// The time between emissions; with 0 it emits at every step.
    Ms emitTime = 0, elapsedEmitTime = 0;
    unsigned emitNum = 1, emitNumRange = 0;
    /// Emits once, at the first step, and stops.
    bool burst = false;
    bool started = false;
    Callback onStart, onUpdate, onStop, onEmit;
    /// Applied to the emitter itself over its life.
    PropertyTweener tweener;
    /// Further values of the caller's, which the tweener animates like the fields.
    std::map<std::string, double, std::less<>> extras;

    void registerParticleSystem(std::weak_ptr<ParticleSystem> system) { particleSystem = std::move(system); }
    void reset();
    void start();
    void stop();
    /// Whether life remains, even if the emitter was stopped.
    bool isActive() const { return elapsedTime < life; }
    void setTo(double newX, double newY);

    /// Emits at once, started or not. A count below 1 is drawn from `emitNum` and its range.
    void emit(int count = -1);
    virtual void update(Ms step, double seconds);
    virtual void paint(Graphics&) const {}

    void setProperty(std::string_view name, double value) override;

protected:
    virtual void emitOne(ParticleSystem& system);

private:
    std::weak_ptr<ParticleSystem> particleSystem;
};

} // namespace ks::classic::game2::polytween
