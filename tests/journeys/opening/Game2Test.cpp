#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

using Game2 = Journey;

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

} // namespace
} // namespace ks::test
