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

} // namespace
} // namespace ks::test
