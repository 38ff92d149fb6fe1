/*
 * Checks what a player is told when saves are refused by a full disk. Two sources raise notices,
 * the classic game saving its progress and the shell storing a setting, and they have to share the
 * screen. The tests provoke refusals in different orders, answer the notices as a player would,
 * and compare which texts were answered and how often.
 */
#include "classic/game1/battle/Battle.h"
#include "classic/game1/shell/Main.h"
#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "game/GameEvent.h"
#include "openers/FindOnStage.h"
#include "support/Answering.h"
#include "support/ClassicEditions.h"
#include "support/Dialogs.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>
#include <set>

namespace ks::test {
namespace {

using namespace drive;

/// A classic edition's menu, on fresh saves, with the disk full once the menu is up.
struct OnAFullDisk : Journey {
    // The disk fills up only after the menu is up and has had half a second to settle, so that
    // saves made while opening cannot raise a notice of their own. A failed ASSERT leaves just
    // this function; a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void openOnAFullDisk(const std::string& edition, const char* menuButton) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("module " + edition);
        ASSERT_TRUE(waitUntil([&] { return find(menuButton) != nullptr; })) << edition;
        wait(500);
        FaultyDisk::install().full = true;
    }
};

using ClassicTurns = OnAFullDisk;

TEST_F(ClassicTurns, OneMessageIsUpAtATimeWhoeverRaisesItAndEachIsAnsweredInItsTurn) {
    for (const auto& [edition, menuButton] : CLASSIC_EDITIONS) {
        for (const bool gameFirst : {true, false}) {
            const std::string where = std::string(edition) + (gameFirst ? ", the game's first" : ", the shell's first");
            openOnAFullDisk(edition, menuButton);
            if (gameFirst) {
                saveTheClassicGame();
                wait(100);
                storeTheQuality();
            } else {
                storeTheQuality();
                saveTheClassicGame();
            }
            const std::vector<std::string> answered = answerAll({SHELL_NOT_SAVED_FULL, GAME_NOT_SAVED_FULL});
            // The set ignores the order in which the notices came. The size check below catches a
            // repeated notice, which the set would hide.
            EXPECT_EQ(std::set(answered.begin(), answered.end()),
                      (std::set<std::string>{GAME_NOT_SAVED_FULL, SHELL_NOT_SAVED_FULL}))
                << where;
            EXPECT_EQ(answered.size(), 2u) << where;
            EXPECT_TRUE(reachable(menuButton)) << where << ": the game is played on";
        }
    }
}

TEST_F(ClassicTurns, Game1sExpansionTellsOfALostWinAboveItsMap) {
    openOnAFullDisk("Keepsmash1BZ", "newGame_btn");
    // Room on the disk again while the clicks lead into a battle; it fills up just before the win
    // is reported.
    FaultyDisk::install().full = false;
    click("newGame_btn");
    wait(1500);
    click("continue_mc");
    wait(1500);
    click("t0");
    wait(500);
    click("a0.c0");
    wait(2000);
    FaultyDisk::install().full = true;
    findBelow<classic::game1::Main>(Stage::current())
        ->battle()
        .dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", true}, {"shots", 1}})));
    const std::vector<std::string> answered = answerAll({SHELL_NOT_SAVED_FULL, GAME_NOT_SAVED_FULL});
    // Counts the game's notice alone, as the shell may or may not add its own here.
    EXPECT_EQ(std::ranges::count(answered, GAME_NOT_SAVED_FULL), 1);
    EXPECT_TRUE(reachable("back_btn")) << "the map is played on";
}

TEST_F(ClassicTurns, AGamesMessageLeftUnansweredLetsTheShellsThroughAndIsThereOnTheNextVisit) {
    openOnAFullDisk("Keepsmash1", "newGame_btn");
    saveTheClassicGame();
    wait(700);
    ASSERT_TRUE(answerable("ok_btn"));
    // Leaves the game with its notice still open.
    key("Back");
    ASSERT_TRUE(reaches("menu"));
    wait(1000);
    storeTheQuality();
    EXPECT_EQ(answerAll({SHELL_NOT_SAVED_FULL, GAME_NOT_SAVED_FULL}), std::vector<std::string>{SHELL_NOT_SAVED_FULL});

    // The game's own comes back once the game is on the stage again.
    FaultyDisk::install().full = false;
    // The disk has room by now, so the notice that shows up next is the one left behind, not a new
    // refusal.
    click("play_mc_1");
    wait(500);
    click("=MAIN GAME");
    ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
    EXPECT_EQ(answerAll({SHELL_NOT_SAVED_FULL, GAME_NOT_SAVED_FULL}), std::vector<std::string>{GAME_NOT_SAVED_FULL});
    EXPECT_TRUE(reachable("newGame_btn"));
}

using SameNotice = OnAFullDisk;

TEST_F(SameNotice, SavesRefusedWhileTheGamesNoticeIsUpOrWaitsAreToldOnceAndALaterOneAgain) {
    for (const auto& [edition, menuButton] : CLASSIC_EDITIONS) {
        ASSERT_NO_FATAL_FAILURE(openOnAFullDisk(edition, menuButton));
        // Refused at once, and again while the notice is up.
        saveTheClassicGame();
        // Three refusals, two at once and one 700 ms later, must come to a single notice.
        saveTheClassicGame();
        wait(700);
        saveTheClassicGame();
        EXPECT_EQ(answerAll({GAME_NOT_SAVED_FULL}).size(), 1u) << edition;
        // Refused again once it has been answered, which the player is told anew.
        saveTheClassicGame();
        EXPECT_EQ(answerAll({GAME_NOT_SAVED_FULL}).size(), 1u) << edition << ", a later refusal";
        EXPECT_TRUE(reachable(menuButton)) << edition;
    }
}

} // namespace
} // namespace ks::test
