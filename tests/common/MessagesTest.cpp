/*
 * Follows messages from the call that asks for them to the OK that ends them. A message asked for
 * while another is up waits its turn, and each call to `showOk` returns an id by which that one
 * message can be withdrawn or asked about. The tests raise messages from a running level, from
 * failed saves, from the menu and from plain calls, then check what is told, in which order, and
 * whether the screen below can be used again.
 */
#include "common/Global.h"
#include "engine/views3d/GpuView.h"
#include "games/Game.h"
#include "openers/FindOnStage.h"
#include "platform/online/OnlineReplies.h"
#include "screens/MainMenu.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "ui/dialogs/OKDialog.h"

#include <optional>
#include <string>
#include <vector>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

using Told = std::vector<std::string>;

struct AnsweredMessages : Journey {
    static void answer() {
        click("OKBtn");
        // Gives the dialog time to leave and the next message in line time to come up, so callers
        // can look at the stage straight after.
        wait(500);
    }
};

TEST_F(AnsweredMessages, AMessageWithoutACallbackGoesAtItsOKAndThePlayerLeavesByTheStrip) {
    open("level grassland_0");
    ASSERT_TRUE(waitUntil([] { return find("fan_mc") != nullptr; }));
    wait(500);
    hearOut();
    // The view's error handler is called directly, so the message appears without any real failure
    // of the graphics.
    findBelow<games::Game>(Stage::current())->view()->onError("no context");
    wait(500);
    ASSERT_TRUE(shows("This game has not been embedded properly (no GPU context)."));
    answer();
    EXPECT_FALSE(find("OKBtn")) << "the message is taken down";

    // A message that comes later is shown, and answered in its turn.
    FaultyDisk& disk = FaultyDisk::install();
    // A failing save is an easy way to raise a second message. It would not be shown if the first
    // still held its place.
    disk.full = true;
    Global::save();
    wait(500);
    EXPECT_TRUE(shows("Failed to save game.")) << tree();
    answer();
    EXPECT_FALSE(find("OKBtn"));
    // The disk works again before the level is left, so no further refusal can put a message in
    // front of the exit.
    disk.full = false;

    click("BTN_EXIT");
    EXPECT_TRUE(reaches("map"));
}

TEST_F(AnsweredMessages, TheOKOfALostContextStillStartsTheLevelAgain) {
    open("level grassland_0");
    ASSERT_TRUE(waitUntil([] { return find("fan_mc") != nullptr; }));
    wait(500);
    hearOut();
    // Held weakly, so that the test does not itself keep the old game alive and spoil the check
    // made after the answer.
    const std::weak_ptr<games::Game> lost = shared(findBelow<games::Game>(Stage::current()));
    lost.lock()->view()->onContextLost();
    wait(500);
    ASSERT_TRUE(shows("The game has lost the GPU context."));
    answer();
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_EQ(state(), "game");
    // The state reads "game" both before and after the restart and cannot tell them apart. The old
    // game must therefore be freed, or at least destroyed if something still holds it.
    EXPECT_TRUE(lost.expired() || lost.lock()->isDestroyed()) << "a new screen plays the level";
    EXPECT_TRUE(findBelow<games::Game>(Stage::current()));
}

TEST_F(AnsweredMessages, AMessageOfAnyLengthHasItsOKOnTheStage) {
    // A run of 255 characters has no place to wrap, unlike the text below it, which is built from
    // 122 sentences of 33 characters, 4026 in all.
    std::string unbroken(255, 'x');
    std::string words;
    while (words.size() < 4000)
        words += "Your progress could not be kept. ";
    ASSERT_NO_FATAL_FAILURE(openTitle());
    for (const std::string& text : {std::string("Short."), "In\n/" + unbroken + "\nit is not.", words}) {
        Global::showOk(text);
        wait(500);
        // Asked before the click, so a button that lies off the stage is reported together with
        // the length of its text.
        EXPECT_TRUE(answerable("OKBtn")) << text.size() << " characters";
        click("OKBtn");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << text.size() << " characters";
    }
}

TEST_F(AnsweredMessages, TheMenuTakesAwayOnlyItsOwnMessagesAndEachIsToldInItsTurn) {
    ASSERT_NO_FATAL_FAILURE(openTitle());
    // The reference points at the menu on the stage, so it holds only while the title stays open;
    // nothing in this test leaves it.
    auto& menu = *findBelow<screens::MainMenu>(Stage::current());
    const auto restoreTheMenu = [&menu] {
        // A successful login reply is what makes the menu restore itself. It is sent twice: once
        // with the menu's own notice up, and once with a message of another caller.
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
    Global::showOk(ANOTHER_CALLERS);
    wait(500);
    // From here on each stored quality is refused, and each refusal asks for a message of its own.
    FaultyDisk::install().full = true;
    storeTheQuality();
    wait(500);
    EXPECT_EQ(countOf(notices::SHELL_NOT_SAVED_FULL), 0) << "it waits its turn";
    restoreTheMenu();
    // Restoring the menu removed its own notice earlier, but this message belongs to someone else
    // and has to stay until the player answers.
    ASSERT_TRUE(shows(ANOTHER_CALLERS)) << "only its own caller takes it away";
    answer();
    EXPECT_EQ(countOf(notices::SHELL_NOT_SAVED_FULL), 1);
    answer();
    EXPECT_FALSE(find("OKBtn"));

    // Each later refusal is told again, once.
    storeTheQuality();
    // Two refusals for the same reason before any answer make one message. The earlier one was
    // already answered, so this pair is told anew.
    storeTheQuality();
    wait(500);
    EXPECT_EQ(countOf(notices::SHELL_NOT_SAVED_FULL), 1);
    answer();
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

/// The size that every message is placed by, whatever its text.
constexpr double DECLARED_WIDTH = 330;
constexpr double DECLARED_HEIGHT = 215;

using MessagePlace = Journey;

// Both long texts are only required to start above the declared place; how far they are raised is
// left open. The short ones must match it exactly.
TEST_F(MessagePlace, AMessageThatFitsIsPlacedByItsDeclaredSizeAndALongerOneIsRaisedToKeepItsOK) {
    std::string words;
    while (words.size() < 600)
        words += "Your progress could not be kept. ";
    const struct {
        std::string text;
        bool declaredPlace;
    } cases[] = {
        {"Failed to save game.", true},
        {"The game has lost the GPU context.\nClick OK to reload the level and play again.", true},
        {words, false},
        {std::string(300, 'w'), false},
    };
    ASSERT_NO_FATAL_FAILURE(openTitle());
    for (const auto& [text, declaredPlace] : cases) {
        Global::showOk(text);
        wait(500);
        const auto* dialog = findBelow<ui::OKDialog>(Stage::current());
        ASSERT_TRUE(dialog) << text;
        EXPECT_DOUBLE_EQ(dialog->x(), (Global::WIDTH() - DECLARED_WIDTH) / 2) << text;
        if (declaredPlace)
            EXPECT_DOUBLE_EQ(dialog->y(), (Global::HEIGHT() - DECLARED_HEIGHT) / 2) << text;
        else
            EXPECT_LT(dialog->y(), (Global::HEIGHT() - DECLARED_HEIGHT) / 2) << text;
        EXPECT_TRUE(answerable("OKBtn")) << text;
        click("OKBtn");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << text;
    }
}

// Two callers use this text with no callback, so neither words nor answer can tell their messages
// apart; only the ids can.
constexpr const char* SAME = "The same words.";

using OneQueue = Journey;

// Withdraws the first of two equal messages and expects the second to survive. This is tried with
// the pair at the head of the queue and with the pair waiting behind a third message.
TEST_F(OneQueue, EachCallerHoldsItsOwnMessageThoughItsWordsAndAnswerAreAnothers) {
    for (const bool behindAnother : {false, true}) {
        const std::string where = behindAnother ? "while they wait" : "while they are up";
        restart();
        ASSERT_NO_FATAL_FAILURE(openTitle());
        if (behindAnother)
            Global::showOk(ANOTHER_CALLERS);
        const Global::MessageId first = Global::showOk(SAME);
        const Global::MessageId second = Global::showOk(SAME);
        wait(500);
        Global::unshowOk(first);
        EXPECT_FALSE(Global::isMessagePending(first)) << where;
        EXPECT_TRUE(Global::isMessagePending(second)) << where << ": the other caller's stays";
        const Told told = behindAnother ? Told{ANOTHER_CALLERS, SAME} : Told{SAME};
        // `answerAll` is given the texts to look for and its result is compared as a list, so both
        // order and number count. `SAME` must appear once, not twice, and the other caller's text
        // only in the case that asked for it.
        EXPECT_EQ(answerAll({ANOTHER_CALLERS, SAME}), told) << where;
        EXPECT_FALSE(Global::isMessagePending(second)) << where << ": answered";
        EXPECT_TRUE(reachable("play_mc_3")) << where;
    }
}

// Asks about a message at the very moment its dialog is removed, when the queue might still count
// it as pending. It must already be gone, and withdrawing it then must not upset the title.
TEST_F(OneQueue, AMessageAskedAboutAsItLeavesTheStageHasGone) {
    ASSERT_NO_FATAL_FAILURE(openTitle());
    const Global::MessageId id = Global::showOk(SAME);
    wait(500);
    // Left empty until the listener runs. An empty value differs from `false`, so the test also
    // fails if no dialog is ever removed.
    std::optional<bool> pendingAsItLeft;
    Stage::current().addEventListener(Event::REMOVED, unowned([&](const Event& event) {
                                          // The stage hears of other objects being removed too,
                                          // and those must not set the result.
                                          if (!event.targetAs<ui::OKDialog>())
                                              return;
                                          pendingAsItLeft = Global::isMessagePending(id);
                                          // Withdraws an id whose message has just been answered.
                                          // The checks after the wait show that the dialog is gone
                                          // and the title can be used.
                                          Global::unshowOk(id);
                                      }));
    click("OKBtn");
    wait(500);
    EXPECT_EQ(pendingAsItLeft, std::optional(false));
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

// Equal refusals are merged, but a refusal for another reason has to be told as well. Here a full
// disk is followed by a read-only one before the player has answered anything.
TEST_F(OneQueue, ARefusalForAnotherReasonIsToldThoughTheFirstIsUpOrWaits) {
    for (const bool behindAnother : {false, true}) {
        const std::string where = behindAnother ? "behind another caller's message" : "while the first is up";
        std::filesystem::remove_all(saves.path);
        restart();
        ASSERT_NO_FATAL_FAILURE(openTitle());
        if (behindAnother)
            Global::showOk(ANOTHER_CALLERS);
        FaultyDisk& disk = FaultyDisk::install();
        disk.full = true;
        storeTheQuality();
        // Cleared before the other flag is set, so the second refusal has exactly one cause and
        // its text is certain.
        disk.full = false;
        disk.readOnly = true;
        storeTheQuality();
        // The refusals are expected in the order they happened, after the other caller's message
        // if there is one.
        const Told told = behindAnother
                              ? Told{ANOTHER_CALLERS, notices::SHELL_NOT_SAVED_FULL, notices::SHELL_NOT_SAVED_REFUSED}
                              : Told{notices::SHELL_NOT_SAVED_FULL, notices::SHELL_NOT_SAVED_REFUSED};
        EXPECT_EQ(answerAll({ANOTHER_CALLERS, notices::SHELL_NOT_SAVED_FULL, notices::SHELL_NOT_SAVED_REFUSED}), told)
            << where;
        EXPECT_TRUE(reachable("play_mc_3")) << where;
    }
}

} // namespace
} // namespace ks::test
