#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "openers/FindOnStage.h"
#include "support/Answering.h"
#include "support/ClassicEditions.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;

constexpr const char* GAMES_OWN = "Your progress could not be saved: the disk is full.";

struct SameNotice : Journey {};

TEST_F(SameNotice, SavesRefusedWhileTheGamesNoticeIsUpOrWaitsAreToldOnceAndALaterOneAgain) {
    for (const auto& [edition, menuButton] : CLASSIC_EDITIONS) {
        std::filesystem::remove_all(saves.path);
        restart();
        open(std::string("module ") + edition);
        ASSERT_TRUE(waitUntil([&] { return find(menuButton) != nullptr; })) << edition;
        wait(500);
        FaultyDisk::install().full = true;
        // Refused at once, and again while the notice is up.
        saveTheClassicGame();
        saveTheClassicGame();
        wait(700);
        saveTheClassicGame();
        EXPECT_EQ(answerAll({GAMES_OWN}).size(), 1u) << edition;
        // Refused again once it has been answered, which the player is told anew.
        saveTheClassicGame();
        EXPECT_EQ(answerAll({GAMES_OWN}).size(), 1u) << edition << ", a later refusal";
        EXPECT_TRUE(reachable(menuButton)) << edition;
    }
}

} // namespace
} // namespace ks::test
