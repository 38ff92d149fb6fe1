/*
 * Drives the map screen by clicks, pointer moves and waits, and checks which area, controls and
 * castle states come out. Results and unlocked areas are put into the global state before the map
 * is opened, because the map builds itself from them. What follows is read from the display tree,
 * from the saved globals and from the events the fixture collects in sent.
 */
#include "MapFixture.h"
#include "common/campaign/Rank.h"

namespace ks::test {
namespace {

using MapScreen = MapFixture;

TEST_F(MapScreen, BackLeadsToTheIslandAndThenToTheMenu) {
    // An unknown area falls back to the campaign island.
    open("no such area");
    EXPECT_EQ(area(), "campaign");
    drive::click(drive::find("swamp_map")->getBounds(nullptr).centre());
    EXPECT_EQ(area(), "campaign") << "a locked region opens nothing";
    // Filled in so that the empty value below proves that entering an area clears it.
    Global::lastCompletedNode() = "c0";
    drive::click("grassland");
    EXPECT_EQ(Global::savedMapArea(), "grassland");
    EXPECT_EQ(Global::lastCompletedNode(), "");

    drive::move("back_btn");
    EXPECT_TRUE(drive::find("=BACK"));
    drive::click("back_btn");
    EXPECT_EQ(area(), "campaign");
    // The pointer has to leave the button and enter it again to get the text that belongs to the
    // island.
    drive::move("credits_btn");
    drive::move("back_btn");
    EXPECT_TRUE(drive::shows("EXIT TO MENU"));
    drive::click("back_btn");
    EXPECT_EQ(sent, Texts{"back"});
}

TEST_F(MapScreen, ACastleOpensWhenOneThatItListsIsWon) {
    win("grassland_3");
    open("grassland");
    std::string opened;
    // Writes one character for each castle. With only castle 3 won, 0, 3, 4 and 5 are open, while
    // 1 and 2 stay locked in spite of their lower numbers.
    for (int n = 0; n < 12; ++n)
        opened += node(n).locked() ? '.' : 'o';
    EXPECT_EQ(opened, "o..ooo......");

    drive::click(castle(2));
    EXPECT_FALSE(drive::find("levelCard_mc") || drive::find("levelDialog_mc"));
    EXPECT_EQ(Global::savedMapNode(), "");
}

TEST_F(MapScreen, ACastleShowsHowItWasWon) {
    // Without backup, one medal gives frame 1 and three give frame 2. With backup the destroyed
    // share decides: 0.9 is still frame 1, 0.91 is frame 4, and a full 1 is frame 5 even with
    // three medals.
    const struct {
        int medals;
        std::optional<double> destroyed;
        int frame;
    } cases[] = {{1, {}, 1}, {3, {}, 2}, {0, 0.9, 1}, {0, 0.91, 4}, {3, 1, 5}};
    for (int n = 0; const auto& each : cases) {
        common::Level& level = win("grassland_" + std::to_string(n++), each.medals);
        // The share is set to 1 where no backup was used, so the first two rows also show that it
        // is ignored then.
        level.setUsedBackup(each.destroyed.has_value());
        level.setBackupPercent(each.destroyed.value_or(1));
    }
    // Names castle 4, the one among the won castles whose marker should play; the others are
    // checked to be still.
    Global::lastCompletedNode() = "c4";
    open("grassland");

    const auto marker = [this](int n) { return castle(n)->clip("marker_mc"); };
    for (int n = 0; const auto& each : cases) {
        EXPECT_EQ(castle(n)->currentFrame(), each.frame) << n;
        EXPECT_EQ(marker(n)->isPlaying(), n == 4) << n;
        ++n;
    }
    // Castle 5 is not won but already open, so its marker plays and it can be pressed, unlike
    // castle 6.
    EXPECT_TRUE(marker(5)->isPlaying() && castle(5)->buttonMode());
    drive::wait(3000);
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(marker(n)->currentFrame(), marker(n)->totalFrames()) << n;
    EXPECT_EQ(marker(6)->currentFrame(), 1);
    EXPECT_FALSE(castle(6)->buttonMode());
}

TEST_F(MapScreen, ARegionsLabelCountsItsMedals) {
    finish("grassland");
    win("swamp_0", 2);
    Global::mapsData().unlockMap("swamp");
    Global::mapsData().unlockMap("snow");
    open("campaign");
    // Twelve castles with three medals each make 36 of 36. Snow is unlocked without medals and has
    // a name but no coin; desert is still locked and has no label.
    EXPECT_TRUE(drive::find("grassland_name.coin_mc") && drive::find("=36/36") && drive::find("=2"));
    EXPECT_TRUE(drive::find("snow_name.name_txt"));
    EXPECT_FALSE(drive::find("snow_name.coin_mc") || drive::find("desert_name"));
}

TEST_F(MapScreen, TheArrowsSailBetweenTheIslands) {
    Global::mapsData().unlockMap("forest1");
    open("campaign");
    // A raw pointer that is used again after the island has sailed away, so it relies on the map
    // keeping that viewer.
    const maps::MapViewer* home = map->curMap();
    EXPECT_FALSE(drive::find("panLeft_btn"));
    for (const char* island : {"forest", "volcano"}) {
        drive::click("panRight_btn");
        EXPECT_EQ(Global::savedMapArea(), island);
        // About halfway through the sail the new island is still some 432 from its place, half the
        // stage width of 864. The second wait covers the rest of the way.
        drive::wait(450);
        EXPECT_NEAR(map->curMap()->x(), 432, 90);
        drive::wait(900);
        EXPECT_EQ(map->curMap()->x(), 0);
    }
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_FALSE(drive::find("panRight_btn"));

    drive::click("panLeft_btn");
    drive::wait(1300);
    drive::click("forest1");
    // Coming back from inside an area must put the first island at 0 again, although it had sailed
    // off the stage before.
    map->showMap("campaign");
    EXPECT_EQ(home->x(), 0);
    drive::click("panRight_btn");
    EXPECT_EQ(area(), "forest");
}

TEST_F(MapScreen, LeavingDuringTheGreetingEndsItUnheard) {
    Global::playedMapIntro() = false;
    open("");
    drive::wait(600);
    drive::click("grassland");
    EXPECT_EQ(area(), "campaign");

    // The first greeting is cut off by opening another map, the second by destroying the map with
    // nothing in its place. The last wait gives leftover timers a chance to run.
    open("");
    drive::wait(600);
    destroyAndReset(map);
    drive::wait(1000);
    EXPECT_FALSE(Global::showingDialog());
    EXPECT_FALSE(Global::playedMapIntro());
}

TEST_F(MapScreen, AnAreaThatCannotBeBuiltIsLoggedAndCanBeLeft) {
    Global::mapsData().getMap("swamp")->code = R"({"properties":[]})";
    Global::mapsData().getMap("snow")->code =
        R"({"properties":[{"key":"entities","type":"bundleArray","value":[{"classname":"MapPlayer","properties":[]}]}]})";
    open("campaign");
    // The three fail in different ways: no entities, entities without a background, and a name
    // that is not in the maps data.
    for (const char* broken : {"swamp", "snow", "atlantis"}) {
        map->showMap(broken);
        // A resize has to be survived even when the area was not built.
        Global::onResize()();
        drive::click("back_btn");
    }
    // Three presses give a single event, so two of them stayed within the map.
    EXPECT_EQ(sent, Texts{"back"});
    expectedErrors = {"Failed to restore map. No entities exist.",
                      "Failed to initialize map. No MapBackground specified.",
                      "Failed to load map 'atlantis'. Map does not exist."};
}

TEST_F(MapScreen, TheRankTellsWhatTheNextOneTakes) {
    win("grassland_0", 1);
    open("campaign");
    drive::move("rank_mc");
    EXPECT_TRUE(drive::shows("till next rank"));
    // One medal is already won, so the number shown is one below the maximum of the current rank.
    EXPECT_TRUE(drive::find("=" + std::to_string(Global::rank().curMaxMedals() - 1)));

    Global::rank().setLevel(common::Rank::estimateLevel(320));
    // Leaving rank_mc and entering it again makes the panel show the level that was just set.
    drive::move("credits_btn");
    drive::move("rank_mc");
    EXPECT_TRUE(drive::shows("Max rank achieved!") && drive::find("=x1"));
}

TEST_F(MapScreen, TheCreditsHideTheControlsAndKeysHideTheName) {
    open("campaign");
    drive::click("credits_btn");
    drive::wait(700);
    EXPECT_FALSE(drive::find("back_btn") || drive::find("panRight_btn"));
    drive::click("close_btn");
    EXPECT_TRUE(drive::find("back_btn") && drive::find("panRight_btn"));
    EXPECT_FALSE(drive::find("workshop_btn") || drive::find("empire_btn"));

    drive::key("U");
    EXPECT_FALSE(drive::find("=Wandrel"));
    drive::key("I");
    EXPECT_TRUE(drive::find("=Wandrel"));
}

} // namespace
} // namespace ks::test
