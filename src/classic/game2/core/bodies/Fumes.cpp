/*
 * Shows a body on fire or melting in acid through two particle systems, each fed by an emitter
 * shaped as a line. Both start methods clear what was there, then push a pair of emitter and
 * system onto the shared plumes list. From then on follow moves the emitters with the body, stop
 * ends the emission but keeps the list, and remove takes the systems out of the engine and empties
 * it.
 */
#include "classic/game2/core/bodies/Fumes.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/polytween/LineEmitter.h"
#include "classic/game2/polytween/ParticleInit.h"
#include "classic/game2/polytween/ParticleSystem.h"

namespace ks::classic::game2 {
namespace {

using namespace polytween;

constexpr double UP = 270, DOWN = 90;

// The emitter has no end of its own, so a plume lasts until stop or remove. The angle set here
// stays as it is, because follow changes only the position and the rotation.
std::shared_ptr<LineEmitter> endlessLine(const FumeSource& source, double angle, double angleRange = 20,
                                         Ms interval = 100) {
    auto emitter = std::make_shared<LineEmitter>(source.centre.x, source.centre.y, source.length, source.rotation);
    emitter->life = ENDLESS;
    emitter->angle = angle;
    emitter->angleRange = angleRange;
    emitter->emitTime = interval;
    return emitter;
}

ParticleInit acidLook(Ms life, double velocity, double velocityRange) {
    return {.life = life,
            .lifeRange = 500,
            .velocity = velocity,
            .velocityRange = velocityRange,
            .angVelRange = 100,
            .scale = 1,
            .scaleRange = 0.5};
}

} // namespace

void Fumes::startFire(LevelHost& game, const FumeSource& source) {
    remove(game);
    const ParticleInit smoke{.life = 1000,
                             .lifeRange = 500,
                             .velocity = 10,
                             .velocityRange = source.vapourSpread,
                             .rotationRange = 180,
                             .scale = 0.5};
    // The tween begins at 0.5, the scale that smoke starts with, so the size does not jump.
    smoke.tweener->addTween("alpha", 1, 0);
    smoke.tweener->addTween("scale", 0.5, 1);
    const auto chimney = endlessLine(source, UP, source.smokeAngleRange);
    plumes.push_back({chimney, game.startParticles({"SmokeGraphic1", "SmokeGraphic2"}, smoke, chimney, -30)});

    const ParticleInit flames{
        .life = 500, .lifeRange = 500, .velocityRange = source.flameSpread, .scale = 0.8, .scaleRange = 0.2};
    const auto hearth = endlessLine(source, UP, 20, source.flameInterval);
    plumes.push_back({hearth, game.startParticles({"FireGraphic1", "FireGraphic2"}, flames, hearth, -20)});

    // The cap holds for smoke and flames separately: with 10, up to 10 of each. A plume without a
    // system is passed over.
    for (const Plume& plume : plumes)
        if (plume.system)
            plume.system->maxParticles = source.mostFireParticles;
}

void Fumes::startAcid(LevelHost& game, const FumeSource& source) {
    remove(game);
    const ParticleInit drops = acidLook(2000, 10, source.vapourSpread);
    if (source.dropsFade)
        drops.tweener->addTween("alpha", 1, 0);
    const auto fizz = endlessLine(source, DOWN);
    plumes.push_back({fizz, game.startParticles({"AcidGraphic1"}, drops, fizz, -30)});

    // The chunks have a base speed of 0, so chunkSpread alone sets them moving.
    const auto drip = endlessLine(source, DOWN);
    plumes.push_back({drip, game.startParticles({"AcidGraphic2"}, acidLook(1000, 0, source.chunkSpread), drip, 100)});
}

void Fumes::follow(Point centre, double rotation) {
    for (const Plume& plume : plumes) {
        plume.emitter->setTo(centre.x, centre.y);
        plume.emitter->rotation = rotation;
    }
}

void Fumes::stop() {
    for (const Plume& plume : plumes)
        plume.emitter->stop();
}

// With no plumes this does nothing, which lets both start methods call it first.
void Fumes::remove(LevelHost& game) {
    for (const Plume& plume : plumes)
        game.context().particleEngine.removeParticleSystem(plume.system, false);
    plumes.clear();
}

} // namespace ks::classic::game2
