#pragma once

#include "platform/core/Geometry.h"

#include <limits>
#include <memory>
#include <vector>

namespace ks::classic::game2 {

class LevelHost;

namespace polytween {
class LineEmitter;
class ParticleSystem;
} // namespace polytween

/// How fumes leave a body.
struct FumeSource {
    Point centre;
    /// Of the line that they come from; the rotation is in degrees.
    double length, rotation;
    /// How much the speeds vary: of smoke and acid drops, of flames, and of melted chunks.
    double vapourSpread, flameSpread, chunkSpread;
    double smokeAngleRange = 10;
    unsigned flameInterval = 100;
    std::size_t mostFireParticles = std::numeric_limits<std::size_t>::max();
    bool dropsFade = true;
};

/// The two particle systems that show a body burning or melting. The body owns it.
class Fumes {
public:
    /// Each replaces the systems that were there.
    void startFire(LevelHost& game, const FumeSource& source);
    void startAcid(LevelHost& game, const FumeSource& source);

    void follow(Point centre, double rotation);
    /// Emits no more, and lets the particles live out.
    void stop();
    /// Takes the particles off the screen at once.
    void remove(LevelHost& game);

private:
    struct Plume {
        std::shared_ptr<polytween::LineEmitter> emitter;
        std::shared_ptr<polytween::ParticleSystem> system;
    };

    std::vector<Plume> plumes;
};

} // namespace ks::classic::game2
