/*
 * Plays the campaign from an empty save slot to its last castle through clicks on the map. The
 * test wins the opening castle, then hands each area to conquer, which replays the stored solution
 * of castle after castle. Areas run in order, because winning one leads to the notice or ending
 * that comes before the next.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "journeys/support/Besieger.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct WholeCampaign : Journey {
    static void conquer(const std::string& area) {
        clickWhenReachable(area);
        // Castles are named by area and number from 0, so swamp begins with swamp_0 and ends at
        // totalLevels() - 1.
        for (int number = 0; number < Global::mapsData().getMap(area)->totalLevels(); ++number) {
            const std::string level = fmt::format("{}_{}", area, number);
            SCOPED_TRACE(level);
            clickWhenReachable(level);
            clickWhenReachable("play_btn");
            try {
                winLevel(castles::readPlays(level).front());
            } catch (const std::exception& error) {
                FAIL() << error.what();
            }
            clickWhenReachable("continue_btn");
        }
    }
};

TEST_F(WholeCampaign, IsPlayedByTheMapFromANewSlotToTheRankOfKing) {
    open("menu");
    clickWhenReachable("play_mc_3");
    clickWhenReachable("local.slot_0.btn");
    clickWhenReachable("skip_btn");
    winLevel(castles::readPlays("grassland_0").front());
    clickWhenReachable("continue_btn");
    ASSERT_TRUE(comesToShow("Lady Catapult is a hard woman to please."));

    for (const char* area : {"grassland", "swamp", "snow", "badland", "desert", "seaside", "alpine"}) {
        // FAIL inside conquer returns from conquer alone, so this wrapper is what stops the test
        // there.
        ASSERT_NO_FATAL_FAILURE(conquer(area));
        ASSERT_TRUE(comesToShow("NEW PART UNLOCKED")) << area;
        clickWhenReachable("continue_btn");
    }
    ASSERT_NO_FATAL_FAILURE(conquer("city"));
    ASSERT_TRUE(comesToShow("They were married by Tuesday."));
    ASSERT_TRUE(reaches("end"));
    clickWhenReachable("continue_mc");

    for (const std::string area : {"forest1", "forest2", "volcano1", "volcano2", "volcano3"}) {
        // The pan happens for forest1 and volcano1, while forest2, volcano2 and volcano3 are
        // reached without another pan.
        if (area.ends_with('1'))
            clickWhenReachable("panRight_btn");
        ASSERT_NO_FATAL_FAILURE(conquer(area));
    }
    EXPECT_EQ(Global::mapsData().totalCompletedLevels(), 160);
    EXPECT_EQ(Global::rank().curRankName(), "King");
}

} // namespace
} // namespace ks::test
