/*
 * Turns elapsed time into requests for particles. Between `start` and `stop`, each update advances
 * the clocks, tweens the emitter's own values and emits when the interval has passed. The system
 * is held weakly, so once it is gone `emit` does nothing, not even its callback.
 */
#include "classic/game2/polytween/Emitter.h"

#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/polytween/Random.h"
#include "platform/core/Numbers.h"

namespace ks::classic::game2::polytween {

void Emitter::reset() {
    elapsedTime = 0;
    elapsedEmitTime = 0;
    started = false;
}

// Leaves the clocks alone: after a `stop` the emitter goes on with the life it had left, unless
// `reset` comes first.
void Emitter::start() {
    started = true;
    if (onStart)
        onStart(*this);
}

void Emitter::stop() {
    started = false;
    if (onStop)
        onStop(*this);
}

void Emitter::setTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void Emitter::emit(int count) {
    const auto system = particleSystem.lock();
    if (!system)
        return;
    if (onEmit)
        onEmit(*this);
    if (count <= 0) {
        // A double, because unsigned 2 - 5 would wrap. Here the lower bound is -3, and a draw of 0
        // or less emits nothing.
        const double middle = emitNum;
        count = system->random().rangeInt(toInt32(middle - emitNumRange), toInt32(middle + emitNumRange));
    }
    for (int i = 0; i < count; ++i)
        emitOne(*system);
}

void Emitter::emitOne(ParticleSystem& system) {
    system.createParticle(x, y);
}

void Emitter::update(Ms step, double) {
    if (!started)
        return;
    if (burst) {
        emit();
        stop();
    } else {
        elapsedTime += step;
        elapsedEmitTime += step;
        // The step that reaches the end of life neither emits nor calls `onUpdate`.
        if (elapsedTime >= life) {
            stop();
            return;
        }
        tweener.tween(*this, life, elapsedTime);
        if (elapsedEmitTime >= emitTime) {
            emit();
            // The excess is dropped: with `emitTime` 50 and steps of 33, emissions come every 66.
            elapsedEmitTime = 0;
        }
    }
    if (onUpdate)
        onUpdate(*this);
}

void Emitter::setProperty(std::string_view name, double value) {
    static constexpr std::pair<std::string_view, double Emitter::*> PLACE[] = {{"x", &Emitter::x}, {"y", &Emitter::y}};
    static constexpr std::pair<std::string_view, unsigned Emitter::*> COUNTS[] = {
        {"emitTime", &Emitter::emitTime}, {"emitNum", &Emitter::emitNum}, {"emitNumRange", &Emitter::emitNumRange}};
    setField(*this, PLACE, name, value);
    setField(*this, COUNTS, name, toUint32(value));
    if (const auto extra = extras.find(name); extra != extras.end())
        extra->second = value;
}

} // namespace ks::classic::game2::polytween
