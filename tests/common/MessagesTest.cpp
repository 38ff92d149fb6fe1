#include "common/Global.h"
#include "engine/views3d/GpuView.h"
#include "games/Game.h"
#include "openers/FindOnStage.h"
#include "platform/online/OnlineReplies.h"
#include "screens/MainMenu.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

constexpr const char* REFUSED = "Your latest achievement or quality setting was not saved: the disk is full.";

struct AnsweredMessages : Journey {
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    static void answer() {
        click("OKBtn");
        wait(500);
    }
};

TEST_F(AnsweredMessages, AMessageWithoutACallbackGoesAtItsOKAndThePlayerLeavesByTheStrip) {
    open("level grassland_0");
    ASSERT_TRUE(waitUntil([] { return find("fan_mc") != nullptr; }));
    wait(500);
    hearOut();
    findBelow<games::Game>(Stage::current())->view()->onError("no context");
    wait(500);
    ASSERT_TRUE(shows("This game has not been embedded properly (no GPU context)."));
    answer();
    EXPECT_FALSE(find("OKBtn")) << "the message is taken down";

    // A message that comes later is shown, and answered in its turn.
    FaultyDisk& disk = FaultyDisk::install();
    disk.full = true;
    Global::save();
    wait(500);
    EXPECT_TRUE(shows("Failed to save game.")) << tree();
    answer();
    EXPECT_FALSE(find("OKBtn"));
    disk.full = false;

    click("BTN_EXIT");
    EXPECT_TRUE(reaches("map"));
}

TEST_F(AnsweredMessages, TheOKOfALostContextStillStartsTheLevelAgain) {
    open("level grassland_0");
    ASSERT_TRUE(waitUntil([] { return find("fan_mc") != nullptr; }));
    wait(500);
    hearOut();
    const std::weak_ptr<games::Game> lost = shared(findBelow<games::Game>(Stage::current()));
    lost.lock()->view()->onContextLost();
    wait(500);
    ASSERT_TRUE(shows("The game has lost the GPU context."));
    answer();
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_EQ(state(), "game");
    EXPECT_TRUE(lost.expired() || lost.lock()->isDestroyed()) << "a new screen plays the level";
    EXPECT_TRUE(findBelow<games::Game>(Stage::current()));
}

TEST_F(AnsweredMessages, AMessageOfAnyLengthHasItsOKOnTheStage) {
    std::string unbroken(255, 'x');
    std::string words;
    while (words.size() < 4000)
        words += "Your progress could not be kept. ";
    open("menu");
    ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }));
    wait(1500);
    for (const std::string& text : {std::string("Short."), "In\n/" + unbroken + "\nit is not.", words}) {
        Global::showOk(text);
        wait(500);
        EXPECT_TRUE(answerable("OKBtn")) << text.size() << " characters";
        click("OKBtn");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << text.size() << " characters";
    }
}

TEST_F(AnsweredMessages, TheMenuTakesAwayOnlyItsOwnMessagesAndEachIsToldInItsTurn) {
    open("menu");
    ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }));
    wait(1500);
    auto& menu = *findBelow<screens::MainMenu>(Stage::current());
    const auto restoreTheMenu = [&menu] {
        menu.onLoginResult(LoginReply{{.success = true}});
        wait(500);
    };

    // The menu's own is taken away when it is restored, and its buttons are back.
    menu.showNotice("The menu's own notice.");
    wait(500);
    restoreTheMenu();
    EXPECT_FALSE(shows("The menu's own notice."));
    EXPECT_TRUE(reachable("play_mc_3"));

    // Another caller's message, and a refusal that waits behind it, are each told in their turn.
    Global::showOk("Another caller's message.");
    wait(500);
    FaultyDisk::install().full = true;
    click("BTN_Q");
    wait(500);
    EXPECT_EQ(countOf(REFUSED), 0) << "it waits its turn";
    restoreTheMenu();
    ASSERT_TRUE(shows("Another caller's message.")) << "only its own caller takes it away";
    answer();
    EXPECT_EQ(countOf(REFUSED), 1);
    answer();
    EXPECT_FALSE(find("OKBtn"));

    // Each later refusal is told again, once.
    click("BTN_Q");
    click("BTN_Q");
    wait(500);
    EXPECT_EQ(countOf(REFUSED), 1);
    answer();
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

} // namespace
} // namespace ks::test
