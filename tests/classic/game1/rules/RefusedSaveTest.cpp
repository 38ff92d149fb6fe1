/*
 * Wins a castle in each edition while the disk is read-only, and checks that the player lands on
 * the map with one notice of the refused save, which is gone once answered.
 */
#include "classic/game1/ModuleFixture.h"
#include "game/GameEvent.h"
#include "support/FaultyDisk.h"
#include "support/SaveNotices.h"

namespace ks::test {
namespace {

using namespace drive;

struct FailedGame1Save : classic::game1::ModuleFixture {};

TEST_F(FailedGame1Save, TheMapTellsThePlayerInEachEdition) {
    for (const classic::game1::Edition* edition : {&classic::game1::BASE, &classic::game1::BONANZO}) {
        // One castle done, so that the map is open in either edition.
        launchWith(*edition, edition->isExpansion ? R"({"castlesCrushed":[1]})" : R"({"levels":1})");
        FaultyDisk::install().readOnly = true;
        click("levelSelect_btn");
        // The expansion's castles lie one level deeper: a0 may have to be opened through t0 before
        // its c0 can be clicked.
        if (edition->isExpansion && !find("a0"))
            click("t0");
        click(edition->isExpansion ? "a0.c0" : "c0");
        // The win is dispatched from the battle itself, so no throw has to be played.
        main().battle().dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", true}, {"shots", 1}})));
        wait(600);
        EXPECT_EQ(main().state(), classic::game1::Main::MAP);
        EXPECT_TRUE(shows(notices::PROGRESS_NOT_SAVED_REFUSED)) << edition->isExpansion;
        answer("ok_btn");
        EXPECT_FALSE(shows("could not be saved")) << edition->isExpansion;
    }
}

} // namespace
} // namespace ks::test
