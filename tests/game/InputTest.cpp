/*
 * Exercises the game's input object in its editions: the default one, Game2 and the separate KPS1
 * class. Events go in through the stage's player input and reach only those objects that have been
 * initialised on the stage and not released. Most tests then query held keys or the one-time
 * latches, which are used up by reading them.
 */
#include "game/KPS1_GameInput.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace ks::test {
using game::GameInput;

namespace {

class Input : public testing::Test {
protected:
    Runtime runtime;
    Stage& stage = Stage::current();
    StageInput& player = StageInput::current();
    GameInput& input = GameInput::main();
};

} // namespace

TEST(KeyCodes, FollowTheUnshiftedKeyOfTheFirstCharacter) {
    // Only the first character counts, so "Ab" gives the code of A. Characters that need shift,
    // lie outside the table or are missing altogether give 0.
    const std::pair<const char*, int> cases[] = {{"r", 82},  {"Ab", 65}, {"7", 55},  {";", 186},
                                                 {"-", 189}, {"`", 192}, {"[", 219}, {"\\", 220},
                                                 {"'", 222}, {"+", 0},   {"é", 0},   {"", 0}};
    for (auto [text, code] : cases)
        EXPECT_EQ(GameInput::toKeyCode(text), code) << text;
    EXPECT_EQ(game::KPS1_GameInput::toKeyCode(";"), 0);
}

TEST_F(Input, EachPressAndReleaseIsReportedOnce) {
    input.init(stage);
    EXPECT_TRUE(input.isKeyUpOnce('A')) << "a clearing arms the latch";
    EXPECT_FALSE(input.isKeyUpOnce('A'));
    // The second keyDown comes without a release between, so it is a repeat and not a new press.
    for (const bool firstPress : {true, false}) {
        player.keyDown('A');
        EXPECT_EQ(input.isKeyDownOnce('A'), firstPress);
    }
    player.keyUp('A');
    player.keyDown('A');
    player.keyUp('A');
    // The press came and went between two queries, so it is never reported as down, while the
    // release still is.
    EXPECT_FALSE(input.isKeyDownOnce('A'));
    EXPECT_TRUE(input.isKeyUpOnce('A'));

    player.keyDown(Key::BACK);
    EXPECT_TRUE(input.keyDown());
    // BACK counts as some key being down, but cannot be asked for by its own code.
    EXPECT_FALSE(input.isKeyDown(Key::BACK));
    input.setEnabled(false);
    player.mouseDown({});
    // Nothing was released, so disabling by itself is enough to stop the held key from counting.
    EXPECT_FALSE(input.mouseDown() || input.keyDown());
}

TEST_F(Input, DirectionsTakeTheArrowFirstAndThenTheLayoutsLetter) {
    const auto classic = make<GameInput>(GameInput::Edition::Game2);
    input.init(stage);
    classic->init(stage, true, false, GameInput::AZERTY);
    player.keyDown('W');
    EXPECT_FALSE(classic->upKey());
    player.keyDown(Key::UP);
    // The arrow and the letter W have separate latches: the first call uses up the arrow, the
    // second uses up W, and the third finds nothing left.
    for (const bool reports : {true, true, false})
        EXPECT_EQ(input.upKeyOnce(), reports);

    player.keyDown(Key::SHIFT);
    player.keyDown(Key::CONTROL);
    for (const bool reports : {true, false}) {
        EXPECT_EQ(classic->shiftKeyOnce(), reports);
        EXPECT_EQ(classic->ctrlKeyOnce(), reports);
    }
}

TEST_F(Input, GameTwoHasNoLayoutUntilAskedAndAlwaysClearsOnRelease) {
    const auto classic = make<GameInput>(GameInput::Edition::Game2);
    EXPECT_EQ(classic->keyboardLayout(), "");
    classic->init(stage);
    player.keyDown('W');
    // Initialising without a layout gives Game2 the W key, which it lacked before.
    EXPECT_TRUE(classic->upKey());
    classic->release();
    EXPECT_TRUE(classic->enabled());
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(classic->isKeyUpOnce('A')) << "each release clears, and so arms the latches";
        EXPECT_FALSE(classic->isKeyUpOnce('A'));
        classic->release();
    }

    const auto fresh = make<GameInput>(GameInput::Edition::Game2);
    // Enabling is not the same as initialising: the object still receives no events from the
    // stage.
    fresh->setEnabled(true);
    player.keyDown('W');
    EXPECT_FALSE(fresh->upKey()) << "not listening, and no letter keys";
    fresh->setKeyboardLayout(GameInput::QWERTY);
    EXPECT_EQ(fresh->keyboardLayout(), "qwerty");
}

TEST_F(Input, SamplingRefocusAndCallbacksEndWithRelease) {
    const auto field = stage.addChild(make<TextField>());
    int wheel = 0;
    input.init(stage, true, true);
    input.setMouseWheelChangedCallback(unowned([&](int delta) { wheel += delta; }));
    player.mouseMove({300, 200});
    runtime.advance(1);
    player.mouseMove({305, 200});
    runtime.advance(1);
    // The velocity is the difference between two samples, 305 - 300, so time has to advance after
    // each move.
    EXPECT_EQ(input.mouseVel(), Point(5, 0));
    stage.setFocus(field);
    stage.setFocus(stage.addChild(make<TextField>()));
    EXPECT_EQ(stage.focus(), nullptr);
    player.mouseWheel(-3);

    input.release();
    player.mouseWheel(-3);
    runtime.advance(5);
    // The second turn of the wheel came after the release, so only the first is counted, and the
    // position is back to its default despite the time that passed.
    EXPECT_EQ(wheel, -3);
    EXPECT_EQ(input.mousePos(), Point());
}

TEST_F(Input, GameOneForgetsHeldKeysWhenReleased) {
    const auto keys = make<game::KPS1_GameInput>();
    keys->init(stage);
    player.keyDown('P');
    EXPECT_TRUE(keys->pauseKey());
    keys->release();
    // P was never let go, so this shows both that the release forgot it and that the new press is
    // not heard.
    player.keyDown(Key::ESCAPE);
    EXPECT_FALSE(keys->pauseKey());
}

} // namespace ks::test
