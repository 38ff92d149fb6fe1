/*
 * Checks what entities look like on screen: stacking and culling, display objects and clips,
 * animated parts, and effects that fade, drift or emit particles. Each test puts entities into the
 * world, runs whole frames and then inspects the display objects that the renderers have placed
 * into the view's layers. Nothing can be expected on screen before a frame has run. Frames also
 * carry time, so the counts passed to runFrames decide the age of an animation or effect.
 */
#include "engine/TestWorld.h"
#include "engine/display3d/ParticleEffectRenderer.h"
#include "engine/display3d/TextEffectRenderer.h"
#include "engine/dynamics/ParticleEffect.h"
#include "engine/dynamics/TextEffect.h"
#include "engine/managers/RenderManager.h"
#include "engine/views/DisplayObjectView.h"
#include "platform/sprites/ImageClip.h"
#include "platform/text/TextField.h"

namespace ks::engine {
namespace {

using test::Prop;

struct RendererTest : test::TestWorld {
    std::shared_ptr<Prop> crate(const char* name, int layer = 0) {
        auto prop = world.create<Prop>("crate");
        prop->look().displayObject()->setName(name);
        prop->look().setLayer(layer);
        return prop;
    }

    /// Entering a view asks for a sort, so the stacking settles a frame later.
    std::string stacking() {
        runFrames(2);
        std::string names;
        // Children come in drawing order, so the last name lies on top.
        for (const auto& object : view->gpuLayer->children())
            names += object->name();
        return names;
    }
};

TEST_F(RendererTest, ObjectsStackByLayerThenByAdditionAndLeaveWhenCulled) {
    const auto a = crate("A");
    const auto b = crate("B", -10);
    const auto c = crate("C");
    // B goes to the bottom for its layer of -10; A and C share layer 0 and keep the order of
    // addition.
    EXPECT_EQ(stacking(), "BAC");
    // Adding a renderer again moves it behind its equals, so A ends up above C.
    kernel->renderManager->add(a->renderers()[0]);
    EXPECT_EQ(stacking(), "BCA");

    b->x = 367; // its left edge touches the viewport's right one
    c->x = 368;
    EXPECT_EQ(stacking(), "BA");
    // Outside the viewport C is shown again once culling is off, while A, though inside, leaves as
    // it is invisible.
    c->look().allowCulling = false;
    a->look().setVisible(false);
    EXPECT_EQ(stacking(), "BC");
    EXPECT_EQ(view->totalInView(), 2);
    world.remove(b);
    EXPECT_EQ(stacking(), "C");
}

TEST_F(RendererTest, TheGpuPictureLiesWhereTheViewSaysItDoes) {
    crate("A");
    view->camera->setTo(100, 50, 2);
    runFrames();
    const Point drawnAt = view->gpu()->toStage().transform(view->gpuLayer->localToGlobal({7, 9}));
    // The same point goes through the GPU layer's own transform and through the view's
    // calculation; if they part, pictures lie beside the place the view reports.
    EXPECT_EQ(drawnAt, view->viewToScreen({7, 9}));
    EXPECT_EQ(drawnAt, (Point{171, 206}));
}

TEST_F(RendererTest, AnEntryOfTheWrongKindIsSkippedAndClipsPlay) {
    const auto prop = world.create<Prop>("blinker");
    // The bad entry is reported and passed over; the clip below must still have been added.
    expectLogged("Failed to add displayObject. {classname='Prop', targetname='blinker'} {asset=EngineSpark}");
    const auto clip = std::dynamic_pointer_cast<ImageClip>(prop->look().displayObject());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pivot(), (Point{3, 0}));
    runFrames(31);
    EXPECT_EQ(clip->texture().width(), 20);
    runFrames();
    EXPECT_EQ(clip->texture().width(), 25);
    // The loop uses the name "n" twice; a name may be taken only once.
    EXPECT_THROW(for (int i = 0; i < 2; ++i) prop->look().addDisplayObjectByName(make<Sprite>(), "n"), ArgumentError);
}

TEST_F(RendererTest, ClipsShowOnlyInADisplayListView) {
    const auto sign = world.createAt<test::Signpost>("", 50, 60);
    runFrames();
    // The fixture's own view does not take up this kind of object, so it has no parent until a
    // DisplayObjectView is added.
    EXPECT_FALSE(sign->look().displayObject()->parent());

    const auto map = make<DisplayObjectView>(0, 0, 800, 600);
    kernel->viewManager->add(map);
    runFrames(2);
    EXPECT_TRUE(map->displayListLayer->contains(sign->look().displayObject()));
    EXPECT_EQ(sign->look().bounds, AABB(50, 60, 20, 10));
}

TEST_F(RendererTest, TheCurrentAnimationPosesItsPartsAboutTheEntity) {
    const auto puppet = world.createAt<test::Puppet>("waver", 100, 50);
    // The entity turns in radians, while the display object's rotation below is in degrees.
    puppet->rotation = toRadians(90);
    const auto limb = puppet->look().getDisplayObjectByName("limb");
    runFrames();
    EXPECT_NEAR(limb->x(), 100, 1e-9);
    // The part's offset of (10, 0) turns by 90 degrees into (0, 10), which puts it at (100, 60).
    // Its angle is the entity's 90 plus 90 of its own.
    EXPECT_NEAR(limb->y(), 60, 1e-9);
    EXPECT_NEAR(limb->rotation(), 180, 1e-3);
    runFrames(4);
    EXPECT_FALSE(limb->visible());
    runFrames(3);
    EXPECT_TRUE(limb->visible() && limb->scaleX() == 2);
}

TEST_F(RendererTest, AnExplosionFadesAndGrowsAndDiesAtItsSeventeenthStep) {
    const auto explosion = world.create<Effect>("bomb_explosion");
    const auto picture = explosion->rendererAs<EffectRenderer>()->displayObject();
    crate("A", 19);
    runFrames(16);
    // The effect lies above even a crate in layer 19.
    EXPECT_EQ(view->gpuLayer->children().back(), picture);
    // The picture shows 15 * 33 = 495 of 540, one step behind. After 16 steps the age is 528,
    // still short of the end; the next makes 561 and the effect dies.
    EXPECT_NEAR(picture->alpha(), 1 - 495 / 540.0, 1e-9);
    EXPECT_NEAR(picture->scaleX(), 1 + 495 / 540.0, 1e-9);
    EXPECT_FALSE(explosion->isDead());
    runFrames();
    EXPECT_TRUE(explosion->isDead());
    runFrames();
    // A dead effect is swept out in the following frame, and its picture leaves the layer with it.
    EXPECT_FALSE(picture->parent());
}

TEST_F(RendererTest, AScoreDriftsAndKeepsItsSizeOnScreen) {
    view->camera->zoom = 0.5;
    // The last argument keeps the effect out of the world, so that its text can be set first.
    const auto score = world.create<TextEffect>("breakScore", true, false);
    score->text = "250";
    world.add(score);
    // The text is read when the effect is added, so a later change does not show.
    score->text = "too late";
    runFrames(10);
    const auto& look = *score->rendererAs<TextEffectRenderer>();
    // 1 / 0.5 = 2 cancels the zoom of the camera.
    EXPECT_EQ(look.displayObject()->scaleX(), 2);
    EXPECT_EQ(look.textField->text(), "250");
    EXPECT_NEAR(score->y, -33, 1e-9);
}

TEST_F(RendererTest, ATrailOutlivesItsOwnerUntilItsLastParticleHasGone) {
    const auto stone = crate("A");
    const auto trail = world.create<ParticleEffect>("trail", true, false);
    trail->setOwner(stone.get());
    world.add(trail);
    const auto system = trail->rendererAs<ParticleEffectRenderer>()->particleSystems.at(0);
    runFrames(10);
    stone->x = 200;
    runFrames(21);
    EXPECT_EQ(system->particles().size(), 25u);
    // Particles stay where they were born: the oldest is still near the stone's first place, the
    // newest at its new one.
    EXPECT_EQ(system->particles().front().position.x, 1);
    EXPECT_EQ(system->particles().back().position.x, 200);

    stone->kill();
    runFrames(50);
    // The owner's death only stops the emission; the trail lives on while particles are left.
    EXPECT_TRUE(!system->isEmitting() && !system->particles().empty() && !trail->isDead());
    runFrames(12);
    EXPECT_TRUE(trail->isDestroyed() && !system->parent());
    // The effect is already destroyed; the call only has to return without an error.
    trail->stopEmitting();
}

TEST_F(RendererTest, AParticleEffectWithoutSystemsIsReportedAndDies) {
    // The effect finds nothing to emit as it enters the world and is dead before any frame has
    // run.
    EXPECT_TRUE(world.create<ParticleEffect>("lost")->isDead());
    expectLogged("No particle systems found for particle effect {classname='ParticleEffect', targetname='lost'}.");
}

TEST_F(RendererTest, AParticleAcceleratesAwayFromItsBirthplaceUntilItsLifeEnds) {
    ParticleSystemPreset preset;
    preset.deserialize({{"speed", 10},
                        {"emitAngleVariance", 0},
                        {"radialAcceleration", 4},
                        {"startScale", 0.05},
                        {"endColor", makeBundle({{"alpha", 0}})}});
    auto particle = CustomParticle::born(preset, {100, 0}).value();
    // The start scale of 0.05 is raised to a minimum of 0.1.
    EXPECT_EQ(particle.scale, 0.1);
    particle.advance(0.5, {});
    // The first half second moves it from 100 to 105, with no radial pull at the birthplace
    // itself. Only 0.5 of the 9 seconds is left to live: speed becomes 10 + 4 * 0.5 = 12 across
    // and 8 * 0.5 = 4 down, and half a second of that leads to (111, 2).
    particle.advance(9, {0, 8});
    EXPECT_TRUE(particle.isSpent());
    EXPECT_EQ(particle.position, (Point{111, 2}));
    EXPECT_EQ(particle.colorArgb.alpha, 0);
    // endColor gave only an alpha, so red keeps its default.
    EXPECT_EQ(particle.colorArgb.red, 1);
}

} // namespace
} // namespace ks::engine
