/*
 * Runs a particle engine at 40 steps a second on a simulated clock and checks births, motion,
 * drawing and clean-up. An emitter asks its system for particles, the engine steps them, and a
 * display renderer puts their sprites on a layer. The fixture shares one init, emitter and
 * renderer among the systems a test creates, so settings changed on them before creation shape the
 * whole test. Tweens, easing curves, the random generator and angle blending are tested by
 * themselves after that.
 */
#include "classic/game2/polytween/DisplayObjectParticle.h"
#include "classic/game2/polytween/DisplayObjectRenderer.h"
#include "classic/game2/polytween/LineEmitter.h"
#include "classic/game2/polytween/Particle.h"
#include "classic/game2/polytween/ParticleEngine.h"
#include "classic/game2/polytween/ParticleRenderer.h"
#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/polytween/ParticleSystemRenderer.h"
#include "classic/game2/polytween/Random.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ks::classic::game2::polytween {
namespace {

class Particles : public testing::Test {
protected:
    Particles() {
        engine.setFps(40);
        init->rendererClass = rendererOf<DisplayObjectParticle>;
        init->displayObjectClass = [] {
            auto dot = make<Sprite>();
            dot->graphics().beginFill(0);
            dot->graphics().drawRect(-2, -2, 4, 4);
            return dot;
        };
    }

    std::shared_ptr<ParticleSystem> create() { return engine.createParticleSystem(init, emitter, renderer); }

    // Each round updates first and then moves the clock by 25 ms, one step at 40 a second, so
    // every update finds exactly one step due.
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine.update();
            runtime.advance(25);
        }
    }

    // Declared first, so the clock exists before the engine and sprites are built and outlives
    // them.
    Runtime runtime;
    ParticleEngine engine;
    std::shared_ptr<Sprite> layer = make<Sprite>();
    std::shared_ptr<ParticleInit> init = std::make_shared<ParticleInit>();
    std::shared_ptr<LineEmitter> emitter = std::make_shared<LineEmitter>(100, 100);
    std::shared_ptr<DisplayObjectRenderer> renderer = std::make_shared<DisplayObjectRenderer>(layer);
};

// A particle lives 1000 ms by default, which is 40 steps, so the pool stops growing at 40 however
// long the stream runs. After 100 steps (2500 ms) the emitter still has 500 ms left, and the sweep
// must spare the system.
TEST_F(Particles, ASteadyStreamSettlesAtOnePoolAndIsSweptWhenOver) {
    emitter->life = 3000;
    const auto system = create();
    system->start();
    steps(100);
    EXPECT_EQ(system->totalParticles(), 40u);
    EXPECT_EQ(system->totalActiveParticles(), 39u);
    EXPECT_EQ(layer->numChildren(), 39);
    engine.removeInactiveParticleSystems();
    EXPECT_EQ(engine.totalParticleSystems(), 1u);

    // Now 160 steps, or 4000 ms, have gone by: 3000 of emitting plus the 1000 the last particles
    // could live.
    steps(60);
    engine.removeInactiveParticleSystems();
    EXPECT_EQ(engine.totalParticleSystems() + engine.totalRenderers(), 0u);

    emitter->emit();
    create()->emitter()->emit(2);
    steps(1);
    EXPECT_EQ(layer->numChildren(), 2) << "the destroyed system is inert, and its renderer works again";
}

// The first update takes a step with no time passed; after that one falls due per full 25 ms. At
// 30 ms in all, two steps give 50, and at 130 ms six give 150, so a long gap is caught up in one
// update.
TEST_F(Particles, StepsFollowRealTime) {
    emitter->life = ENDLESS;
    create()->start();
    for (const auto& [passed, elapsed] : {std::pair{0, 25u}, {10, 25u}, {10, 25u}, {10, 50u}, {100, 150u}}) {
        runtime.advance(passed);
        engine.update();
        EXPECT_EQ(emitter->elapsedTime, elapsed);
    }
    // Initialising again drops the 40 a second set by the fixture: the next step adds 33 ms, from
    // 150 to 183.
    engine.init();
    engine.update();
    EXPECT_EQ(emitter->elapsedTime, 183u);
}

// Expired particles go on counting against the cap until the pool is freed. Births therefore stay
// at ten through 3750 ms although each particle lives 1000, and resume somewhere before 4250.
TEST_F(Particles, ACappedSystemStallsUntilItsPoolIsFreed) {
    int born = 0;
    init->onCreate = [&](Particle&) { ++born; };
    emitter->life = ENDLESS;
    emitter->emitTime = 100;
    const auto system = create();
    system->maxParticles = 10;
    system->start();
    steps(150);
    EXPECT_EQ(born, 10);
    steps(20);
    EXPECT_GT(born, 10);

    // Stopping ends the births but not the emitter's life, which is endless here, so even 5000 ms
    // later the system is not inactive.
    emitter->stop();
    steps(200);
    EXPECT_TRUE(system->isActive()) << "a stopped emitter still has life";
}

TEST_F(Particles, MoveByForceAndFrictionAndFadeByTween) {
    init->velocity = 100;
    init->friction = 0.9;
    init->tweener->addTween("alpha", 1, 0);
    const auto system = create();
    system->setGlobalForce(0, 300);
    const Particle& particle = *system->createParticle(50, 50, 0);
    steps(1);
    // Force comes first, then friction, then the move: 300 x 0.025 adds 7.5 to the speed, friction
    // leaves 6.75, and that carries the particle 0.16875 down within the same step.
    EXPECT_DOUBLE_EQ(particle.y, 50 + 7.5 * 0.9 * 0.025);
    steps(9);
    EXPECT_NEAR(particle.velX, 100 * std::pow(0.9, 10), 1e-9);
    // Ten steps are 250 ms of a 1000 ms life, so a quarter of the fade from 1 to 0 is done.
    EXPECT_DOUBLE_EQ(layer->getChildAt(0)->alpha(), 0.75);
    EXPECT_EQ(layer->getChildAt(0)->x(), particle.x);
}

TEST_F(Particles, ALineSpansHalfItsLengthAndOneDrawServesAllRanges) {
    init->lifeRange = 500;
    init->rotationRange = 180;
    double left = 100, right = 100;
    init->onCreate = [&](Particle& particle) {
        left = std::min(left, particle.x);
        right = std::max(right, particle.x);
        // Life and rotation must lie at the same share of their ranges: a particle living 1250 ms
        // is turned by 90 degrees. One ms of life is 0.002 on this scale, so the tolerance is
        // tight enough to catch a second draw.
        EXPECT_NEAR(toDegrees(particle.rotation) / 180, (particle.life - 1000.0) / 500, 0.003);
    };
    create()->emitter()->emit(500);
    EXPECT_NEAR(left, 75, 1);
    EXPECT_NEAR(right, 125, 1);
}

// At y -10 the particle is stepped but its sprite stays off the layer, leaving only the scenery.
// Moved to y 10 it enters at index 0, which pushes the scenery to 1.
TEST_F(Particles, OnlyThoseInViewAreOnTheLayerAndNewcomersCanGoBehind) {
    const auto scenery = layer->addChild(make<Sprite>());
    renderer->firstInFront = true;
    const auto system = create();
    Particle& particle = *system->createParticle(10, -10);
    steps(1);
    EXPECT_EQ(layer->numChildren(), 1);
    particle.y = 10;
    steps(1);
    EXPECT_EQ(layer->getChildIndex(scenery), 1);

    // Passing false keeps the renderer in the engine while its sprites leave the layer. The second
    // call finds the system already gone and must not take the renderer along after all.
    engine.removeParticleSystem(system, false);
    engine.removeParticleSystem(system);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(engine.totalRenderers(), 1u);
}

// The burst emitter stops during the first update, so its callback adds a system while the engine
// is busy stepping. The newcomer must wait, hence 0 ms after that update and 25 after the next. It
// also shows that a system can be made without an init.
TEST_F(Particles, ASystemMadeInACallbackJoinsTheNextUpdate) {
    const auto late = std::make_shared<Emitter>();
    emitter->burst = true;
    emitter->onStop = [&](Emitter&) { engine.createParticleSystem(nullptr, late)->start(); };
    create()->start();
    steps(1);
    EXPECT_EQ(late->elapsedTime, 0u);
    steps(1);
    EXPECT_EQ(late->elapsedTime, 25u);
}

struct Recorder : TweenTarget {
    // The name arrives as a view, so it is copied into a string to serve as a lasting key.
    void setProperty(std::string_view name, double value) override { values[std::string(name)] = value; }
    std::map<std::string, double> values;
};

// A later tween replaces an earlier one of the same name: at 750 of 1000 the three points are
// halfway from 10 back to 0, giving 5, where the plain tween would give 5.75. Colour names split
// into three channels that can be removed singly; blue reaches 0.75 x 200 = 150.
TEST(PropertyTweener, RunsSegmentsAndSplitsColours) {
    PropertyTweener tweener;
    tweener.addTween("size", 5, 6);
    tweener.addSpecialTween("size", {0, 10, 0});
    tweener.addTween("tint", 0xFF0000, 0x0000C8);
    tweener.removeTween("redTint");
    Recorder target;
    tweener.tween(target, 1000, 750);
    EXPECT_EQ(target.values, (std::map<std::string, double>{{"size", 5}, {"greenTint", 0}, {"blueTint", 150}}));
    // A life of zero makes the elapsed share nought over nought, and the result is passed on as
    // not-a-number instead of being replaced by an endpoint.
    tweener.tween(target, 0, 0);
    EXPECT_TRUE(std::isnan(target.values["size"]));
    EXPECT_THROW(tweener.addSpecialTween("size", {1}), Error);

    PropertyTweener colours;
    // Halfway, red rises from 16 to 32, green stays at 32 and blue falls from 48 to 32. Blending
    // the packed number as a whole would let channels carry into each other.
    colours.addSpecialTween("color", {0x102030, 0x302010});
    Recorder painted;
    colours.tween(painted, 1000, 500);
    EXPECT_EQ(painted.values, (std::map<std::string, double>{{"redColor", 32}, {"greenColor", 32}, {"blueColor", 32}}));
}

// Arguments are time, start, change and duration. The out-in curve runs its out half first, so
// quintic at 0.25 is (1 - 0.5^5) / 2 = 0.484375. The exponential in curve ends at 0.999 and so
// misses its target slightly, while the out curve lands exactly on 1.
TEST(ParticleEase, KnownPoints) {
    const struct {
        EaseFunction ease;
        double time, share;
    } cases[] = {
        {Ease::quadIn, 0.5, 0.25},          {Ease::cubicOut, 0.5, 0.875},     {Ease::quartInOut, 0.25, 0.03125},
        {Ease::quintOutIn, 0.25, 0.484375}, {Ease::sineInOut, 1.0 / 3, 0.25}, {Ease::circOut, 0.2, 0.6},
        {Ease::expoIn, 1, 0.999},           {Ease::expoInOut, 0.5, 0.50025},  {Ease::expoOut, 1, 1}};
    for (const auto& [ease, time, share] : cases)
        EXPECT_NEAR(ease(time * 40, 3, 10, 40), 3 + 10 * share, 1e-9) << share;
}

// The seed member is the generator's state and moves on with each draw. The divisor is the largest
// 32-bit value, so a result can reach 1 itself and must not be scaled into an index without a
// bound.
TEST(ParticleRandom, IsTheKnownXorshift) {
    Random random(1);
    for (const std::uint32_t state : {40108049u, 75792675u, 1803092343u}) {
        EXPECT_DOUBLE_EQ(random.fastRandom(), state / 4294967295.0);
        EXPECT_EQ(random.seed, state);
    }
}

using std::numbers::pi;

struct AngleRenderer : ParticleRenderer {
    using ParticleRenderer::lerpAngle;
};

// From 3 to -3 radians is a difference of -6, more than half a turn, so one turn is added and the
// blend goes forward by about 0.283 across the wrap. A difference of exactly half a turn keeps its
// sign, so 0 to -540 degrees gives -90.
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

// The previous and current rotation are set by hand in place of a particle step. With blending
// enabled, the renderer must report the midpoint, a quarter turn, in degrees.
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
    renderer.beginUpdate(100, 20);
    renderer.update(110, 10, 20);
    EXPECT_DOUBLE_EQ(renderer.rotation(), pi / 2 * 57.2958279);
}

// The value starts at base less range and adds the draw times twice the range, so tint runs from
// 0.2 to 0.8 and y scale from 0.3 to 1.7. Comparison is exact, which makes the order of the
// arithmetic part of the contract.
TEST(Game2ParticleLook, ARangeIsReckonedFromItsLowEndAcrossTwiceItself) {
    ParticleInit init;
    init.displayObjectClass = [] { return make<Sprite>(); };
    init.tintAmount = 0.5;
    init.tintAmountRange = 0.3;
    init.scaleXRange = 0.3;
    init.scaleYRange = 0.7;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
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
