/*
 * Checks the turns taken by messages from Global::showOk, the shell's own storage refusals and the
 * notice of a classic game. Each test brings up the menu or an edition, raises messages in a known
 * order and answers them. Where the order matters, answerAll is given every text that might come,
 * and its result is compared with those that should have come, in turn. A button of the screen
 * beneath must be reachable at the end, which shows that nothing was left lying over it.
 */
#include "classic/game2/Main.h"
#include "classic/game2/Popups.h"
#include "common/Global.h"
#include "openers/FindOnStage.h"
#include "support/Answering.h"
#include "support/ClassicEditions.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "ui/dialogs/OKDialog.h"

#include <optional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

constexpr const char* FULL = "Your latest achievement or quality setting was not saved: the disk is full.";
// Differs from FULL only in the reason, and that alone must be enough for it to be told as well.
constexpr const char* REFUSED = "Your latest achievement or quality setting was not saved: the disk refused it.";
constexpr const char* GAMES_OWN = "Your progress could not be saved: the disk is full.";
constexpr const char* OTHERS = "Another caller's message.";
// Raised twice with equal words, so only the id can tell one message from the other.
constexpr const char* SAME = "The same words.";

using Told = std::vector<std::string>;

struct OneQueue : Journey {
    static void openTheMenu() {
        open("menu");
        ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }));
        wait(1500);
    }

    /// As the shell stores a change: the control bar's quality, above every game.
    static void storeTheQuality() { click("BTN_Q"); }
};

TEST_F(OneQueue, EachCallerHoldsItsOwnMessageThoughItsWordsAndAnswerAreAnothers) {
    // Without another message the first one is already up when it is taken back; with one, both
    // are still waiting. The two cases have to end alike.
    for (const bool behindAnother : {false, true}) {
        const std::string where = behindAnother ? "while they wait" : "while they are up";
        restart();
        openTheMenu();
        if (behindAnother)
            Global::showOk(OTHERS);
        const Global::MessageId first = Global::showOk(SAME);
        const Global::MessageId second = Global::showOk(SAME);
        wait(500);
        Global::unshowOk(first);
        EXPECT_FALSE(Global::isMessagePending(first)) << where;
        EXPECT_TRUE(Global::isMessagePending(second)) << where << ": the other caller's stays";
        // SAME is expected once although it was raised twice, because the first was withdrawn.
        const Told told = behindAnother ? Told{OTHERS, SAME} : Told{SAME};
        EXPECT_EQ(answerAll({OTHERS, SAME}), told) << where;
        EXPECT_FALSE(Global::isMessagePending(second)) << where << ": answered";
        EXPECT_TRUE(reachable("play_mc_3")) << where;
    }
}

TEST_F(OneQueue, AMessageAskedAboutAsItLeavesTheStageHasGone) {
    openTheMenu();
    const Global::MessageId id = Global::showOk(SAME);
    wait(500);
    // Starts empty, so the comparison with false also fails if the dialog's removal was never
    // heard.
    std::optional<bool> pendingAsItLeft;
    Stage::current().addEventListener(Event::REMOVED, unowned([&](const Event& event) {
                                          if (!event.targetAs<ui::OKDialog>())
                                              return;
                                          pendingAsItLeft = Global::isMessagePending(id);
                                          // Withdrawing a message that is just being answered must
                                          // change nothing: the checks below want no dialog left
                                          // and the menu reachable.
                                          Global::unshowOk(id);
                                      }));
    click("OKBtn");
    wait(500);
    EXPECT_EQ(pendingAsItLeft, std::optional(false));
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

TEST_F(OneQueue, ARefusalForAnotherReasonIsToldThoughTheFirstIsUpOrWaits) {
    for (const bool behindAnother : {false, true}) {
        const std::string where = behindAnother ? "behind another caller's message" : "while the first is up";
        // Removed before the restart, so the second round does not begin with what the first one
        // stored.
        std::filesystem::remove_all(saves.path);
        restart();
        openTheMenu();
        if (behindAnother)
            Global::showOk(OTHERS);
        FaultyDisk& disk = FaultyDisk::install();
        disk.full = true;
        storeTheQuality();
        // The first reason is lifted before the second is set, so that the next refusal can only
        // be the read-only one.
        disk.full = false;
        disk.readOnly = true;
        storeTheQuality();
        const Told told = behindAnother ? Told{OTHERS, FULL, REFUSED} : Told{FULL, REFUSED};
        EXPECT_EQ(answerAll({OTHERS, FULL, REFUSED}), told) << where;
        EXPECT_TRUE(reachable("play_mc_3")) << where;
    }
}

TEST_F(OneQueue, Game2GivesUpItsTurnOnceItsNoticeIsAnsweredOrAPanelTakesItsPlace) {
    for (const char* edition : {"Keepsmash2", "Keepsmash2BZ"}) {
        // The notice leaves in one of two ways, answered by the player or put aside by the panel,
        // and in both it must let the shell's messages through.
        for (const bool answered : {true, false}) {
            const std::string where = std::string(edition) + (answered ? ", answered" : ", put aside by the panel");
            std::filesystem::remove_all(saves.path);
            restart();
            open(std::string("module ") + edition);
            ASSERT_TRUE(waitUntil([] { return find("resetSaves_btn") != nullptr; })) << where;
            wait(500);
            FaultyDisk::install().full = true;
            saveTheClassicGame();
            wait(700);
            ASSERT_TRUE(answerable("ok_btn")) << where;
            if (answered) {
                click("ok_btn");
            } else {
                // The disk is still full, so this change is refused as well and its message has to
                // wait behind the game's notice.
                storeTheQuality();
                EXPECT_FALSE(shows(FULL)) << where << ": behind the notice";
            }
            // The medal panel of a win, while the notice fades or is up.
            auto& game = dynamic_cast<classic::game2::Main&>(classicModule());
            game.services().popups->showVizorPopup({}, {});
            if (!answered) {
                // There is no wait between raising the panel and this check, so a turn given up
                // only when a fade has ended would fail here.
                EXPECT_TRUE(shows(FULL)) << where << ": the notice gives up its turn in the frame that put it aside";
                EXPECT_EQ(answerAll({FULL}), Told{FULL}) << where << ": above the panel";
            }
            wait(700);
            ASSERT_TRUE(reachable("replay_btn")) << where;

            storeTheQuality();
            EXPECT_EQ(answerAll({FULL}), Told{FULL}) << where << ": above the panel";
            EXPECT_TRUE(reachable("replay_btn")) << where << ": the panel is played on";
            click("ok_btn");
            // A notice that was answered does not come back. One that the panel put aside was
            // never answered, so it is told once more when the panel has closed.
            EXPECT_EQ(answerAll({GAMES_OWN}).size(), answered ? 0u : 1u) << where << ": after the panel";
            EXPECT_TRUE(reachable("resetSaves_btn")) << where;
        }
    }
}

} // namespace
} // namespace ks::test
