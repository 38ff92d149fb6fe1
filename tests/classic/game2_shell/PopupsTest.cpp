/*
 * Checks how the second game's notices about refused saves share the screen with the shell's own
 * notices and with the game's panels. A full disk makes a save fail, the failure raises a notice,
 * and the tests follow which one can be answered and when. The first test plays this through step
 * by step, and the others hand both editions to shared checks.
 */
#include "classic/game2/Popups.h"
#include "classic/game2/Main.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/ClassicEditions.h"
#include "support/ClassicNotices.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <string>
#include <vector>

namespace ks::test {
namespace {

using namespace drive;

using Told = std::vector<std::string>;
using OneQueue = ClassicOnAFullDisk;

TEST_F(OneQueue, Game2GivesUpItsTurnOnceItsNoticeIsAnsweredOrAPanelTakesItsPlace) {
    for (const char* edition : {"Keepsmash2", "Keepsmash2BZ"}) {
        // Both ways of ending the notice are tried: the player answers it, or a panel displaces it
        // while unanswered.
        for (const bool answered : {true, false}) {
            const std::string where = std::string(edition) + (answered ? ", answered" : ", put aside by the panel");
            ASSERT_NO_FATAL_FAILURE(openOnAFullDisk(edition, "resetSaves_btn")) << where;
            saveTheClassicGame();
            wait(700);
            ASSERT_TRUE(answerable("ok_btn")) << where;
            if (answered) {
                click("ok_btn");
            } else {
                // This second refusal belongs to the shell. Its notice has to wait, as the game's
                // is still up.
                storeTheQuality();
                EXPECT_FALSE(shows(notices::SHELL_NOT_SAVED_FULL)) << where << ": behind the notice";
            }
            // The medal panel of a win, while the notice fades or is up.
            auto& game = dynamic_cast<classic::game2::Main&>(classicModule());
            game.services().popups->showVizorPopup({}, {});
            if (!answered) {
                // No frame is waited for here, so a turn given up even one frame late would fail.
                EXPECT_TRUE(shows(notices::SHELL_NOT_SAVED_FULL))
                    << where << ": the notice gives up its turn in the frame that put it aside";
                EXPECT_EQ(answerAll({notices::SHELL_NOT_SAVED_FULL}), Told{notices::SHELL_NOT_SAVED_FULL})
                    << where << ": above the panel";
            }
            wait(700);
            ASSERT_TRUE(reachable("replay_btn")) << where;

            // A new refusal while the panel is up must be told above it and leave the panel
            // usable.
            storeTheQuality();
            EXPECT_EQ(answerAll({notices::SHELL_NOT_SAVED_FULL}), Told{notices::SHELL_NOT_SAVED_FULL})
                << where << ": above the panel";
            EXPECT_TRUE(reachable("replay_btn")) << where << ": the panel is played on";
            click("ok_btn");
            // An answered notice is finished and does not return. One that was put aside unread
            // comes back once the panel has closed, so 1 is expected there.
            EXPECT_EQ(answerAll({notices::PROGRESS_NOT_SAVED_FULL}).size(), answered ? 0u : 1u)
                << where << ": after the panel";
            EXPECT_TRUE(reachable("resetSaves_btn")) << where;
        }
    }
}

using ClassicTurns = ClassicOnAFullDisk;

TEST_F(ClassicTurns, Game2sNoticeIsUpAloneWhoeverRaisesTheFirstAndEachIsAnsweredInItsTurn) {
    expectOneMessageAtATime(editionsOf("Keepsmash2"));
}

using SameNotice = ClassicOnAFullDisk;

TEST_F(SameNotice, Game2TellsSavesRefusedWhileItsNoticeIsUpOrWaitsOnceAndALaterOneAgain) {
    expectEachRefusalToldOnce(editionsOf("Keepsmash2"));
}

using OffTheStage = ClassicOnAFullDisk;

// A save of each edition that another store's save made and the disk refused, while the edition was off the stage,
// is told on the title in words that name the edition, and not again at the edition's next visit.
TEST_F(OffTheStage, Game2TellsARefusedWriteBackThroughTheShellWhereThePlayerIs) {
    expectAWriteBackRefusedOffTheStageToldWhereThePlayerIs(editionsOf("Keepsmash2"));
}

} // namespace
} // namespace ks::test
