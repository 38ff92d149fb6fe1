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

} // namespace
} // namespace ks::test
