/*
 * Pins down how particle angles are blended and how random look ranges are worked out. The angle
 * tests call the blend directly and then through a renderer asked for its state between two
 * particle steps. The look test runs two generators from one seed, one inside the renderer and one
 * beside it, so each random result can be predicted. No engine or particle system is involved.
 */
#include "classic/game2/polytween/DisplayObjectParticle.h"
#include "classic/game2/polytween/Particle.h"
#include "classic/game2/polytween/ParticleRenderer.h"
#include "classic/game2/polytween/ParticleSystemRenderer.h"
#include "classic/game2/polytween/Random.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ks::classic::game2::polytween {
namespace {

using std::numbers::pi;

struct AngleRenderer : ParticleRenderer {
    using ParticleRenderer::lerpAngle;
};

// Whole turns come off the difference before blending: 0 to 540 degrees is treated as 0 to 180 and
// gives 90 halfway, while 10 to 1090 is three full turns and stays at 10. Outside 0 to 1 the
// factor yields an endpoint as given, so 1.5 returns 540 and not 180.
TEST(Game2ParticleAngle, HalfATurnIsNotShortenedAndTurnsComeOffOneAtATime) {
    struct Case {
        double a, b, t;
        bool degrees;
        double expected;
    };
    // A turn of 6.28318530717 is a little less than two of pi, so pi itself is still within half a turn.
    for (const auto& [a, b, t, degrees, expected] : {
             Case{0, pi, 0.5, false, pi / 2},
             Case{0, -pi, 0.5, false, -pi / 2},
             Case{3, -3, 0.5, false, (3 - 3 + 6.28318530717) / 2},
             Case{0, 180, 0.5, true, 90},
             Case{0, 540, 0.5, true, 90},
             Case{0, -540, 0.5, true, -90},
             Case{10, 1090, 0.5, true, 10},
             Case{0, 540, -0.5, true, 0},
             Case{0, 540, 1.5, true, 540},
         })
        EXPECT_DOUBLE_EQ(AngleRenderer::lerpAngle(a, b, t, degrees), expected) << a << " to " << b << " at " << t;
}

TEST(Game2ParticleAngle, ARendererBetweenStepsShowsAHalfTurnTheWayItWent) {
    ParticleInit init;
    init.useLerp = true;
    const auto particle = std::make_shared<Particle>();
    particle->isActive = true;
    ParticleRenderer renderer;
    Random random(1);
    renderer.create(init, particle, random);
    ParticleSystemRenderer list;
    renderer.addedToRenderer(list);

    particle->prevRotation = 0;
    particle->rotation = pi;
    // The update falls 10 into a step of 20, so the blend is half of the way from 0 to pi, shown
    // in degrees.
    renderer.beginUpdate(100, 20);
    renderer.update(110, 10, 20);
    EXPECT_DOUBLE_EQ(renderer.rotation(), pi / 2 * 57.2958279);
}

TEST(Game2ParticleLook, ARangeIsReckonedFromItsLowEndAcrossTwiceItself) {
    ParticleInit init;
    init.displayObjectClass = [] { return make<Sprite>(); };
    init.tintAmount = 0.5;
    init.tintAmountRange = 0.3;
    init.scaleXRange = 0.3;
    init.scaleYRange = 0.7;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // This twin generator foretells the renderer's draws. Tint amount and x scale both follow
        // the first, y scale the second, so an added or reordered draw breaks the test.
        Random draws(seed);
        const double first = draws.fastRandom(), second = draws.fastRandom();
        DisplayObjectParticle renderer;
        Random random(seed);
        renderer.create(init, std::make_shared<Particle>(), random);
        EXPECT_EQ(renderer.tintAmount(), (0.5 - 0.3) + first * (2 * 0.3)) << seed;
        EXPECT_EQ(renderer.scaleX(), (1 - 0.3) + first * (2 * 0.3)) << seed;
        EXPECT_EQ(renderer.scaleY(), (1 - 0.7) + second * (2 * 0.7)) << seed;
    }
}

} // namespace
} // namespace ks::classic::game2::polytween
