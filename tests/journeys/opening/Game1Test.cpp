#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

using Game1 = Journey;

TEST_F(Game1, BothEditionsStartFromTheTitleMenuAndCanBeVisitedAgain) {
    const auto visit = [](const char* edition) {
        click("play_mc_1");
        wait(500);
        click(edition);
        ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
        EXPECT_EQ(Stage::current().frameRate(), 48);
    };
    const auto counterAfterAThrow = [] {
        wait(5500);
        click({430, 300});
        wait(1000);
        key("Space");
        const auto counter = std::dynamic_pointer_cast<TextField>(find("shotsLeft_txt"));
        return counter ? counter->text() : "(not showing)";
    };
    const auto backOut = [] {
        for (int screen = 0; screen < 3; ++screen)
            key("Back");
        EXPECT_EQ(state(), "menu");
        wait(1000);
    };

    open("menu");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        visit("=MAIN GAME");
        click("newGame_btn");
        click("continue_mc");
        EXPECT_EQ(counterAfterAThrow(), "4");
        backOut();

        visit("=BONANZO");
        click("newGame_btn");
        click("continue_mc");
        click("t0");
        click("a0.c0");
        EXPECT_EQ(counterAfterAThrow(), "1");
        EXPECT_TRUE(shows("Treehouse"));
        EXPECT_EQ(Stage::current().frameRate(), 120);
        backOut();
    }
}

} // namespace
} // namespace ks::test
