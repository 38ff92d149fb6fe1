/*
 * Checks the settings, timing and movement of particle emitters without a stage. The tests share a
 * clock, in milliseconds, that run moves on in steps of 10 while it hands the emitter a fixed step
 * of 0.01 seconds. Since the two are separate, a test can let the clock jump and so tell what
 * depends on the time of day from what depends on the step.
 */
#include "classic/game1/particles/ParticleEmitter.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::classic::game1 {
namespace {

class Particles : public testing::Test {
protected:
    void run(ParticleEmitter& emitter, int millis) {
        // The end is fixed before the loop and the clock stays where it stopped, so a second run
        // carries on from there: run(300) makes 30 updates, at 5000 to 5290.
        for (const uint32_t end = clock + millis; clock < end; clock += 10)
            emitter.updateEx(clock, 0.01);
    }

    Runtime runtime;
    uint32_t clock = 5000;
};

TEST_F(Particles, ZeroIsNotGivenAndShortcutsWin) {
    ParticleEmitterData settings;
    settings.read({.minEmit = 2,
                   .maxEmit = 9,
                   .emitNum = 5,
                   .maxVel = 50,
                   .xForce = 10,
                   .autoRotate = true,
                   .redHue = {3},
                   .hue = {1, 0}});
    // The shortcut emitNum = 5 beats both 2 and 9; emitTime was left at zero and so reads as 33.
    EXPECT_EQ(std::tuple(settings.minEmit, settings.maxEmit, settings.emitTime), std::tuple(5, 5, 33));
    EXPECT_EQ(std::pair(settings.minVel, settings.maxVel), std::pair(100.0, 50.0));
    EXPECT_EQ(settings.redHue, settings.blueHue);

    // A second read starts from what the first one left: autoRotate and greenHue stay, but minEmit
    // falls from 5 to 1. The force 3.6 is rounded to 4, not cut to 3.
    settings.read({.emitPoints = {{1, 2}}, .xForce = 3.6});
    EXPECT_EQ(std::tuple(settings.minEmit, settings.xForce, settings.autoRotate), std::tuple(1, 4, true));
    EXPECT_TRUE(settings.emitPoints.empty());
    EXPECT_EQ(settings.greenHue.size(), 2u);
}

TEST_F(Particles, ARunBurstsThenEmitsOnItsTimerUntilItsLifeIsOver) {
    const struct {
        double life;
        bool custom;
        size_t particles;
    } cases[] = {{25, false, 1}, {50, false, 2}, {130, false, 4}, {130, true, 0}};
    for (const auto& [life, custom, particles] : cases) {
        int completed = 0;
        const auto emitter = make<ParticleEmitter>(
            ParticleEmitterData{.life = life, .customEmit = custom, .onComplete = unowned([&] { ++completed; })});
        emitter->start();
        run(*emitter, 300);
        EXPECT_EQ(emitter->particles().size(), particles) << life;
        EXPECT_EQ(completed, 1);
        run(*emitter, 1000);
        EXPECT_FALSE(emitter->emitting());
        EXPECT_EQ(emitter->numChildren(), 0);
    }
}

TEST_F(Particles, FlyAndRampOverTheirLifeButAgeByTheClock) {
    const auto emitter = make<ParticleEmitter>(ParticleEmitterData{.angle = 270,
                                                                   .emitPoint = Point{7, 0},
                                                                   .pLife = 500,
                                                                   .vel = 200,
                                                                   .autoRotate = true,
                                                                   .alpha = {1, 0},
                                                                   .scale = {0.5, 2, 2},
                                                                   .color = {0xE4AD27}});
    emitter->emit();
    const auto particle = emitter->particles()[0];
    run(*emitter, 250);
    // After 25 steps of 0.01 s at speed 200 the particle has gone 50 towards 270 degrees, which is
    // up. Half of pLife is over, so alpha is midway between 1 and 0 and scale has reached the
    // second of its three values.
    EXPECT_NEAR(particle->x(), 7, 0.01);
    EXPECT_NEAR(particle->y(), -50, 0.01);
    EXPECT_NEAR(particle->rotation(), -90, 0.01);
    EXPECT_NEAR(particle->alpha(), 0.5, 1e-6);
    EXPECT_NEAR(particle->scaleX(), 2, 1e-6);
    EXPECT_EQ(particle->colorTransform().greenOffset, 173);

    // The clock jumps by a second but a single step follows: the particle dies of age and is not
    // moved any further.
    clock += 1000;
    run(*emitter, 10);
    EXPECT_TRUE(particle->dead());
    EXPECT_NEAR(particle->y(), -50, 0.01);
}

TEST_F(Particles, LeaveACircleOutwardsOrSteerForATarget) {
    const auto ring = make<ParticleEmitter>(ParticleEmitterData{.angle = 90, .emitCircle = 30});
    ring->emit(20);
    for (const auto& particle : ring->particles()) {
        EXPECT_LT(particle->position().length(), 30);
        // The velocity must be 100 straight away from the centre, whatever angle says. At (3, 4),
        // 5 from the centre, it is (60, 80), and 5 / 100 of that is (3, 4) again.
        EXPECT_NEAR((particle->v * (particle->position().length() / 100) - particle->position()).length(), 0, 1e-6);
    }

    const auto homing = make<ParticleEmitter>(ParticleEmitterData{.emitToPoint = Point{0, 1e6}, .angVel = 90});
    homing->emit();
    run(*homing, 100);
    Particle& particle = *homing->particles()[0];
    // The target is so far off that its direction stays at 90 degrees; turning at 90 degrees a
    // second for 0.1 s gives 9.
    EXPECT_NEAR(particle.angle(), 9, 0.1);
    particle.setAngle(90);
    EXPECT_NEAR(particle.v.y, 100, 0.01);
    particle.setVelocity(30);
    EXPECT_NEAR((particle.v - Point{0, 30}).length(), 0, 0.01);
}

} // namespace
} // namespace ks::classic::game1
