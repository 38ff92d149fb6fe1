/*
 * Opens both editions of game 1 from the title menu, makes a throw in each and backs out again,
 * for two rounds. Listeners on the stage collect the sleep and wake events along the way, and the
 * final check compares their whole order.
 */
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/GameBorder.h"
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

        const DisplayObject* module = find("newGame_btn").get();
        // Climbs from the button to the ancestor that is a direct child of the shell, since that
        // object carries the module's scale and position.
        while (module->parent() != &runningShell())
            module = module->parent();
        EXPECT_DOUBLE_EQ(module->scaleX(), 576.0 / 550);
        EXPECT_NEAR(module->x(), 34.04, 0.01);
        EXPECT_EQ(runningShell().border().currentLabel(), "SIZE760");
    };
    const auto counterAfterAThrow = [] {
        wait(5500);
        click({430, 300});
        wait(1000);
        key("Space");
        const auto counter = std::dynamic_pointer_cast<TextField>(find("shotsLeft_txt"));
        // A missing counter becomes a readable text, so the comparison fails with a message
        // instead of a null dereference.
        return counter ? counter->text() : "(not showing)";
    };
    const auto backOut = [] {
        for (int screen = 0; screen < 3; ++screen)
            key("Back");
        EXPECT_EQ(state(), "menu");
        wait(1000);
    };

    open("menu");
    std::string heard;
    for (const char* name : {"gotoSleepKPS1", "wakeFromSleepKPS1", "gotoSleepKPS1BZ", "wakeFromSleepKPS1BZ"})
        Stage::current().addEventListener(EventType<Event>{name},
                                          unowned([&heard, name] { heard += name + std::string(" "); }));
    // The second round meets modules that are already asleep, which is what brings out the wake
    // events.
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
    // Round one gives two sleeps and no wake. Round two gives a wake and a sleep for each edition
    // in turn.
    EXPECT_EQ(heard,
              "gotoSleepKPS1 gotoSleepKPS1BZ wakeFromSleepKPS1 gotoSleepKPS1 wakeFromSleepKPS1BZ gotoSleepKPS1BZ ");
}

} // namespace
} // namespace ks::test
