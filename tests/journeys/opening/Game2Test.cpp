#include "classic/game2/Main.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

using Game2 = Journey;

std::shared_ptr<classic::game2::Main> findRoot(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (auto root = std::dynamic_pointer_cast<classic::game2::Main>(child))
            return root;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto root = findRoot(*container))
                return root;
    }
    return nullptr;
}

/// The level that game 2 is playing.
std::shared_ptr<classic::game2::Game> level() {
    return std::dynamic_pointer_cast<classic::game2::Game>(findRoot(Stage::current())->services().navigator->screen());
}

TEST_F(Game2, BothEditionsStartFromTheTitleMenuAndKeepTheirOwnCampaigns) {
    const auto visit = [](const char* edition) {
        click("play_mc_2");
        wait(500);
        click(edition);
        ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
        EXPECT_EQ(Stage::current().frameRate(), 48);
    };
    const auto leave = [] {
        click("exit_btn");
        EXPECT_EQ(state(), "menu");
        wait(1000);
    };

    open("menu");
    visit("=BONANZO");
    click("newGame_btn");
    click("continue_btn");
    EXPECT_TRUE(shows("KEEPSTANIA"));
    click("back_btn");
    leave();

    visit("=MAIN GAME");
    EXPECT_TRUE(find("continueOverlay_mc"));
    leave();

    visit("=BONANZO");
    EXPECT_FALSE(find("continueOverlay_mc"));
    click("undead_btn");
    click("continue_btn");
    wait(3000);
    click("BTN_EXIT");
    EXPECT_TRUE(shows("Are you sure you want to go to the main menu?"));
    click("BTN_EXIT");
    click("BTN_EXIT");
    EXPECT_EQ(state(), "menu");
}

// A module that sleeps keeps what it made, so its undead day must leave nothing on the stage that takes Wandrel's
// clicks.
TEST_F(Game2, WandrelsMapAnswersTheFirstClickAfterTheUndead) {
    open("menu");
    click("play_mc_2");
    wait(500);
    click("=BONANZO");
    ASSERT_TRUE(waitUntil([] { return find("undead_btn") != nullptr; }));
    click("undead_btn");
    click("continue_btn");
    wait(3000);
    for (int press = 0; press < 3; ++press)
        click("BTN_EXIT");
    ASSERT_EQ(state(), "menu");

    open("map grassland");
    click("grassland_0");
    EXPECT_TRUE(waitUntil([] { return find("play_btn") != nullptr; }, 500)) << "the castle's dialog opens at once";
}

// Game 2's own back key leaves it from its menu; while its right-click menu is open, Escape and the back key only close
// that menu, and game 2 stays.
TEST_F(Game2, EscapeAndTheBackKeyCloseTheRightClickMenuAndLeaveGame2OnTheStage) {
    open("menu");
    click("play_mc_2");
    wait(500);
    click("=BONANZO");
    ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
    for (const char* closing : {"Escape", "Back"}) {
        rightClick({400, 300});
        ASSERT_TRUE(shows("Toggle Fullscreen"));
        key(closing);
        wait(1000);
        EXPECT_FALSE(shows("Toggle Fullscreen")) << closing;
        EXPECT_TRUE(find("newGame_btn")) << closing;
        EXPECT_NE(state(), "menu") << closing;
    }
    key("Back");
    EXPECT_TRUE(reaches("menu")) << "with no menu open, the back key leaves game 2";
}

// The keys that play a level do nothing under an open right-click menu, which stays open for them until Escape closes
// it: an arrow does not look at the castle, R does not start the level again, Space does not swing the trebuchet.
// Once it has closed, Space swings.
TEST_F(Game2, ARightClickMenuOverALevelKeepsThePlayersKeysFromIt) {
    open("module Keepsmash2");
    ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
    click("newGame_btn");
    // The story's two pages, then the mason's word on the map.
    for (const Millis page : {1000, 1000, 1500}) {
        wait(page);
        click("continue_btn");
    }
    wait(500);
    click("world_mc.region0_mc");
    wait(1500);
    click("province0_mc.castle0_btn");
    ASSERT_TRUE(waitUntil([] { return find("ok_btn") != nullptr; })) << "the log's notice";
    click("ok_btn");
    const auto playing = level();
    ASSERT_TRUE(playing);
    ASSERT_TRUE(waitUntil([&] { return playing->state() == classic::game2::Level::State::Playing; }));
    wait(1500);
    ASSERT_TRUE(playing->isTrebuchetVisible());

    for (const char* played : {"Right", "R", "Space"}) {
        rightClick({400, 250});
        ASSERT_TRUE(shows("Toggle Fullscreen"));
        key(played);
        wait(1000);
        EXPECT_TRUE(shows("Toggle Fullscreen")) << played;
        EXPECT_TRUE(level() == playing) << played << ": the level started again";
        EXPECT_TRUE(playing->trebuchet->curState() == classic::game2::Trebuchet::State::Loaded)
            << played << ": the trebuchet swung";
        EXPECT_TRUE(playing->isTrebuchetVisible()) << played << ": the camera looked at the castle";
        key("Escape");
        EXPECT_FALSE(shows("Toggle Fullscreen")) << played;
    }
    key("Space");
    EXPECT_TRUE(playing->trebuchet->curState() == classic::game2::Trebuchet::State::Launching)
        << "with no menu open, Space swings";
}

} // namespace
} // namespace ks::test
