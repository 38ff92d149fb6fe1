/*
 * Drives one stage kernel through saving and restoring, headless stepping, and keyboard, focus and
 * mouse input. Entities are created in or restored into the fixture's world and read back, while
 * input events are posted through the drive helpers and then queried on the kernel's input
 * objects. The "once" queries use up what they report, so the order of calls within a test
 * matters.
 */
#include "engine/TestWorld.h"
#include "engine/inputs/StageKeyboardInput.h"
#include "engine/inputs/StageMouseInput.h"
#include "harness/Driver.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"

namespace ks::engine {
namespace {

using StageKernelTest = test::TestWorld;

TEST_F(StageKernelTest, AWorldSurvivesEachFormOfSave) {
    kernel->restoreFromObject(Value::fromJson(R"({"properties":[{"key":"entities","type":"bundleArray","value":[
        {"classname":"Prop","targetname":"crate","properties":[{"key":"x","type":"float","value":0.1}]},
        {"properties":[]},
        {"classname":"Prop","properties":[
            {"key":"renderer","type":"bundle","value":{"properties":[{"key":"layer","type":"int","value":-10}]}}]}]}]})"));
    world.create("Effect", "bomb_explosion");
    const Xml xml = kernel->saveAsXML();
    const Value object = kernel->saveAsObject();
    const auto bytes = kernel->saveAsBytes(true);

    for (const auto& entities : {kernel->restoreFromXML(xml, false), kernel->restoreFromObject(object, false),
                                 kernel->restoreFromBytes(bytes, true, false)}) {
        // The entry without a classname makes no entity and the explosion does not come back from
        // the saves, which leaves the two props.
        ASSERT_EQ(entities.size(), 2u);
        EXPECT_EQ(entities[0]->toString(), "{classname='Prop', targetname='crate'}");
        EXPECT_EQ((Point{entities[0]->x, entities[0]->y}), (Point{0.1, 2}));
        EXPECT_EQ(entities[1]->y, 1);
        // The layer sits in a bundle nested in the entity's own properties, so this also covers
        // nesting and negative numbers.
        EXPECT_EQ(entities[1]->renderer()->layer, -10);
    }
    // The total is still the two props and the explosion: restoring with false as the last
    // argument adds nothing to the world.
    EXPECT_EQ(world.total(), 3);
}

TEST_F(StageKernelTest, AHeadlessWorldNeedsNoArt) {
    kernel->headless = true;
    const auto explosion = world.create("Effect", "bomb_explosion");
    for (int step = 0; step < 17; ++step)
        kernel->runFixedStep();
    EXPECT_TRUE(explosion->isDead() && !explosion->renderer());
    EXPECT_FALSE(assets.assets().back()->loaded());
}

TEST_F(StageKernelTest, TheKeyboardReportsEachPressOnce) {
    StageKeyboardInput& keyboard = *kernel->keyboard;
    const int r = StageKeyboardInput::toKeyCode("r");
    for (int press = 0; press < 2; ++press) {
        drive::keyDown("R");
        EXPECT_TRUE(keyboard.isDownOnce(r));
        // A second keyDown without a keyUp acts as a repeat. The key stays down, but isDownOnce
        // remains used up until the release, which the second round of the loop confirms.
        drive::keyDown("R");
        EXPECT_TRUE(keyboard.isDown(r) && !keyboard.isDownOnce(r));
        drive::keyUp("R");
        EXPECT_TRUE(keyboard.isUpOnce(r) && !keyboard.isUpOnce(r));
    }
    drive::keyDown("Back");
    EXPECT_TRUE(keyboard.keyDown());

    keyboard.setKeyboardLayout(KeyboardInput::AZERTY);
    drive::keyDown("Z");
    EXPECT_TRUE(keyboard.upKey());
    // Z is still held at this point, so it is the pause that makes the kernel forget it.
    kernel->pause();
    EXPECT_FALSE(keyboard.upKey());
}

TEST_F(StageKernelTest, TheStageKeepsTheFocusUnlessToldNotTo) {
    Stage& stage = Stage::current();
    const auto field = stage.addChild(make<TextField>());
    stage.setFocus(field);
    EXPECT_FALSE(stage.focus());
    kernel->keyboard->keepFocus = false;
    stage.setFocus(field);
    EXPECT_EQ(stage.focus(), field);
}

TEST_F(StageKernelTest, TheMouseIgnoresTheFirstPressAfterAReset) {
    StageMouseInput& mouse = *kernel->mouse;
    runFrames();
    drive::press({30, 40});
    runFrames(3);
    EXPECT_TRUE(mouse.isDown() && !mouse.isDownOnce());
    // Three frames of 33 ms each.
    EXPECT_EQ(mouse.mouseDownTime(), 99);
    EXPECT_EQ(mouse.position(), (Point{30, 40}));

    drive::release();
    drive::press({35, 40});
    drive::wheel(3);
    // The release and the new press both arrive between two frames, and the press is still
    // reported.
    EXPECT_TRUE(mouse.isDownOnce());
    EXPECT_EQ(mouse.wheelDelta(), 3);
    runFrames();
    // The velocity is the change of position since the last frame, 35 - 30 = 5, and the same frame
    // sets the wheel count back to 0.
    EXPECT_EQ(mouse.velocity(), (Point{5, 0}));
    EXPECT_EQ(mouse.wheelDelta(), 0);
}

} // namespace
} // namespace ks::engine
