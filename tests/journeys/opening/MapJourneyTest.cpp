/*
 * Checks what a player sees on the campaign map: the greeting, which regions beckon or stay grey,
 * the reward for a finished area, where the next run continues, and the scoreboard. The tests
 * reach a win through real throws or set levels completed directly, then read the map's objects by
 * name. Restarting in between shows what was saved.
 */
#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "journeys/support/Besieger.h"
#include "platform/library/MovieClip.h"
#include "support/FakeOnlineService.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct MapJourney : Journey {
    static castles::Play winningPlay() { return castles::readPlays("grassland_0").front(); }

    static void winFirstCastleFromTheMap() {
        click("grassland_0");
        clickWhenReachable("play_btn");
        winLevel(winningPlay());
        clickWhenReachable("continue_btn");
    }

    // Samples the opacity on three looks with frames in between; two different values are enough
    // to count as pulsing. The region must be on the stage, because the result of find is used
    // unchecked.
    static bool pulses(std::string_view region) {
        std::set<double> alphas;
        for (int look = 0; look < 3; ++look, waitFrames())
            alphas.insert(find(region)->alpha());
        return alphas.size() > 1;
    }

    // A locked region has no object under its own name, just its _map picture with a filter on it.
    // That picture must exist, or the second find would give null.
    static bool isGrey(const std::string& region) { return !find(region) && !find(region + "_map")->filters().empty(); }

    /// How long it takes from now.
    Millis timeUntil(std::string_view name) {
        // When the wait runs out, the failure is recorded and the time spent waiting is still
        // returned.
        const Millis start = runtime->now();
        EXPECT_TRUE(waitUntil([name] { return find(name) != nullptr; })) << name;
        return runtime->now() - start;
    }
};

TEST_F(MapJourney, TheKingGreetsANewPlayerOnceAndTheFirstRegionBeckons) {
    open("level grassland_0");
    winLevel(winningPlay());
    clickWhenReachable("continue_btn");

    // The lines come one after the other, and the click at the top of the map moves on from each.
    for (const char* line :
         {"Lady Catapult is a hard woman to please.", "Search this land for more castles to topple."}) {
        ASSERT_TRUE(comesToShow(line, 600));
        EXPECT_FALSE(find("back_btn"));
        click({430, 20});
    }
    timeUntil("back_btn");
    EXPECT_TRUE(pulses("grassland"));
    for (const char* locked : {"swamp", "snow", "badland", "desert", "seaside", "alpine", "city"})
        EXPECT_TRUE(isGrey(locked)) << locked;

    click("grassland");
    move("grassland_0");
    EXPECT_TRUE(shows(fmt::format("Defeated in {} shot", winningPlay().size())));
    move("grassland_1");
    EXPECT_TRUE(shows("Click to visit this castle"));

    // After a restart the greeting must stay away, so it has to be remembered in the save.
    restart();
    open("map");
    EXPECT_FALSE(comesToShow("Lady Catapult", 1000));
}

TEST_F(MapJourney, FinishingAnAreaOpensTheNextAndEarnsAPart) {
    open("map grassland");
    // Castles 1 to 11 are marked as completed without playing, so the real win of castle 0 is the
    // one that finishes the area.
    for (int castle = 1; castle < 12; ++castle)
        Global::levels().getLevel(fmt::format("grassland_{}", castle))->setCompleted(true);
    winFirstCastleFromTheMap();

    EXPECT_NEAR(timeUntil("=NEW PART UNLOCKED"), 500, 70);
    // Timed from the moment the notice showed, so the button comes about 4700 ms after the win
    // panel was left.
    EXPECT_NEAR(timeUntil("continue_btn"), 4200, 120);
    EXPECT_TRUE(pulses("swamp"));
    EXPECT_FALSE(pulses("grassland"));
    EXPECT_TRUE(isGrey("snow"));
    wait(1500);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(find("vehicle_mc"))->currentLabel(), "part1");

    click("continue_btn");
    clickWhenReachable("swamp");
    EXPECT_TRUE(find("swamp_0") && find("workshop_btn"));
}

TEST_F(MapJourney, TheNextRunContinuesInTheAreaThatWasLeft) {
    open("map grassland");
    winFirstCastleFromTheMap();
    ASSERT_EQ(state(), "map");

    restart();
    open("menu");
    click("play_mc_3");
    ASSERT_TRUE(comesToShow("SLOT 1"));
    click("local.slot_0.btn");
    ASSERT_TRUE(reaches("map"));
    wait(1000);
    EXPECT_TRUE(shows("Millers' Meadows"));
    click("grassland_1");
    EXPECT_TRUE(find("play_btn")) << "the castle after the won one is open";
}

TEST_F(MapJourney, AWinAppearsOnTheCastlesScoreboard) {
    open("map grassland");
    // Put in place before the win, so that the win's score reaches this service.
    Global::vzi() = std::make_shared<FakeOnlineService>();
    winFirstCastleFromTheMap();

    click("grassland_0");
    ASSERT_TRUE(comesToShow("Ada", 1000));
    EXPECT_TRUE(shows("Best Scores This Week"));
    EXPECT_TRUE(find("grassland_0_thumb"));
}

} // namespace
} // namespace ks::test
