/*
 * Plays the campaign from the menu over the map into castles and back, and checks what is shown,
 * stored and reported on the way. A test starts from an empty store or from a prepared record,
 * enters a castle by region, province within the region and index, and then ends it with a number
 * of shots. The store outlives a launch within one test, so launching again shows what was really
 * saved. Verdict popups come about a second after a crush, which is why many checks wait first.
 * The last two tests need no play and check the map's buttons and the list of projectiles
 * directly.
 */
#include "Session.h"

#include "classic/game2/core/Game.h"
#include "classic/game2/progress/Arsenal.h"
#include "classic/game2/root/CampaignFlow.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using drive::shows;
using drive::wait;

using Game2Campaign = Session;

TEST_F(Game2Campaign, TheFirstProvinceIsPlayedFromAnEmptyStore) {
    launch(KPS2);
    EXPECT_TRUE(drive::find("continueOverlay_mc"));
    // The overlay covers the button while there is nothing to continue, so the click is aimed at
    // the place and not at the button. The menu must stay.
    choose(drive::find("continue_btn")->localToGlobal({}));
    EXPECT_EQ(state(), AppState::MENU);

    choose("newGame_btn");
    choose("continue_btn");
    EXPECT_EQ(state(), AppState::INTRO) << "the second page";
    choose("continue_btn");
    EXPECT_GT(drive::find("world_mc.region0_mc")->alpha(), 0.2) << "pulsing";
    drive::click("world_mc.region1_mc");
    EXPECT_TRUE(shows("KEEPTANIA")) << "that region is locked";
    EXPECT_EQ(popup(), "");
    // The region's name appears at once, but the introduction needs this delay.
    wait(200);
    EXPECT_EQ(popup(), "CharacterIntroPopup");
    choose("continue_btn");

    drive::click("world_mc.region0_mc");
    // The frame of a castle's button tells its standing: 4 is open, 3 is crushed with gold and 2
    // is crushed without. Buttons appear one after another, so the second is not there yet.
    EXPECT_EQ(frameOf("castle0_btn"), 4);
    EXPECT_FALSE(drive::find("castle1_btn"));
    wait(200);
    EXPECT_EQ(frameOf("castle1_btn"), 4);
    drive::move("castle0_btn");
    EXPECT_TRUE(shows("Not crushed yet") && drive::find("=Needed for Gold: 1 shot"));

    choose("castle0_btn");
    EXPECT_EQ(*game().dizeroCode.projectiles, std::vector<std::string>{"rw"});
    EXPECT_TRUE(shows("A WOOD LOG"));
    choose("ok_btn");
    crush(1);
    // The verdict must still be absent at 950 and present at 1050, which pins down its delay from
    // both sides.
    wait(950);
    EXPECT_EQ(popup(), "");
    wait(100);
    EXPECT_EQ(popup(), "VizorGoldPopup");
    choose("ok_btn");
    EXPECT_TRUE(shows("MORVONIAN ISLAND"));
    EXPECT_EQ(frameOf("castle0_btn"), 3);
    EXPECT_EQ(heard("KPS_AD_START"), 1);

    choose("castle1_btn");
    // Two shots miss the gold, so the plain popup comes and the button ends on frame 2. The next
    // province opens all the same.
    crush(2);
    wait(1050);
    EXPECT_EQ(popup(), "VizorPopup");
    choose("ok_btn");
    EXPECT_EQ(frameOf("province0_mc.castle1_btn"), 2);
    EXPECT_EQ(frameOf("province1_mc.castle0_btn"), 4);

    // The editions keep separate records: the other one starts empty, and coming back finds the
    // progress untouched.
    launch(KPS2BZ);
    EXPECT_EQ(stored().size(), 0u);
    launch(KPS2);
    EXPECT_EQ(stored()["provincesUnlocked"], Value(2));
    choose("continue_btn");
    EXPECT_EQ(state(), AppState::MAP);
}

TEST_F(Game2Campaign, TheLastCastleAndTheLastGoldEachEndTheStory) {
    // One throw everywhere means gold everywhere, apart from the last castle of the last province,
    // which is set back to uncrushed. It is then both the last castle and the last gold still to
    // win.
    Value almost = finishedCampaign(KPS2, 1);
    almost.set("provincesUnlocked", 15);
    Value(almost["dizeroThrows"][14]).set(5, 0);
    launchWith(KPS2, almost);
    choose("continue_btn");
    enterCastle(4, 0, 5);
    game();
    choose("ok_btn");

    // Three shots crush the castle without gold and bring the first ending. One shot on the same
    // castle then brings the second. The ending also decides the flag's frame and how many
    // projectiles are offered afterwards.
    const struct {
        int shots, ending;
        const char* medal;
        size_t offeredAfterwards;
    } wins[] = {{3, 1, "KPS2_veteran_crusher,1", 15}, {1, 2, "KPS2_golden_god,1", 16}};
    for (const auto& [shots, ending, medal, offered] : wins) {
        crush(shots);
        wait(1050);
        // The medal is reported when the popup is answered, not when the castle falls.
        EXPECT_EQ(heard(medal), 0);
        choose("ok_btn");
        ASSERT_EQ(state(), AppState::END);
        EXPECT_EQ(dynamic_cast<MovieClip&>(*navigator().screen()).currentFrame(), ending);
        EXPECT_EQ(heard(medal), 1);
        EXPECT_EQ(heard("KPS_AD_START"), 0);
        choose("continue_btn");
        choose("continue_btn");
        EXPECT_EQ(frameOf("flag4_mc"), ending);
        enterCastle(4, 0, 5);
        EXPECT_EQ(game().dizeroCode.projectiles->size(), offered);
        EXPECT_EQ(popup(), "") << "no projectile is presented";
    }
}

TEST_F(Game2Campaign, OnlyFewerThrowsReplaceABestAndNoneCountAsOne) {
    launchWith(KPS2BZ, finishedCampaign(KPS2BZ, 4));
    choose("continue_btn");
    enterCastle(1, 0, 2);
    // The best starts at 4. Five shots leave it, three replace it, and none is stored as 1,
    // because a stored 0 stands for a castle not yet crushed.
    for (const auto& [shots, best] : {std::pair{5, 4}, {3, 3}, {0, 1}}) {
        crush(shots);
        EXPECT_EQ(stored()["dizeroThrows"][1][2], Value(best)) << shots << " shots";
        // The restart comes before the popup is due, so waiting past that moment shows whether it
        // was cancelled.
        drive::key("R");
        wait(1100);
        EXPECT_EQ(popup(), "") << "a restart drops the popup";
    }
    EXPECT_EQ(record().provincesUnlocked, 6u);
}

TEST_F(Game2Campaign, FinishingAProvinceOfTheExpansionPointsOutTheNextRegion) {
    // The row holds seven results while a province of the expansion has eight castles, so winning
    // the one at index 7 completes it.
    launchWith(KPS2BZ, Value::fromJson(R"({"hasSave":true,"provincesUnlocked":1,"dizeroThrows":[[1,1,1,1,1,1,1]]})"));
    choose("continue_btn");
    enterCastle(0, 0, 7);
    crush(1);
    wait(1050);
    choose("ok_btn");
    EXPECT_TRUE(shows("KEEPSTANIA"));
    EXPECT_GT(drive::find("world_mc.region1_mc")->alpha(), 0.2);
    EXPECT_EQ(frameOf("flag0_mc"), 2);
    enterCastle(1, 0, 0);
    EXPECT_EQ(main->services().context->curProjectileIndex, 6) << "the bomb";
}

TEST_F(Game2Campaign, TheBackKeyLeavesUnaskedAndTakesThePopupAlong) {
    launchWith(KPS2BZ, finishedCampaign(KPS2BZ, 2));
    choose("continue_btn");
    enterCastle(0, 0, 0);
    choose("map_btn");
    choose("yes_btn");
    EXPECT_EQ(heard("KPS_AD_START"), 1);

    choose("castle0_btn");
    // The question is open when the back key is pressed. The key leaves without an answer, takes
    // the popup along and starts no further advert, so the count stays at 1.
    choose("map_btn");
    drive::key("Back");
    EXPECT_EQ(state(), AppState::MAP);
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(heard("KPS_AD_START"), 1);
    drive::key("Back");
    EXPECT_EQ(state(), AppState::MENU);
}

TEST_F(Game2Campaign, TheBackKeyFromABuilderTestSpoilsNoLaterWin) {
    launch(KPS2BZ);
    navigator().setCurDizero("Test", hutCode());
    navigator().play(AppState::EDITOR);
    // A win in a castle under test belongs to no campaign, so no verdict may follow it.
    crush(1);
    wait(1100);
    EXPECT_EQ(popup(), "");
    drive::key("Back");
    choose("world_mc.region0_mc");
    EXPECT_TRUE(shows("KEEPSTANIA")) << "without a campaign no region is open";

    choose("back_btn");
    choose("newGame_btn");
    choose("continue_btn");
    // Whatever marked the earlier castle as a test must be gone by now, or this win would not be
    // stored.
    enterCastle(0, 0, 3);
    crush(2);
    EXPECT_EQ(stored()["dizeroThrows"][0][3], Value(2));
}

TEST_F(Game2Campaign, ANewCampaignOfTheExpansionWaitsForNoFrameToKnowItsCastles) {
    // The runtime has to exist before the stage is used. The module is then built by hand, so that
    // no frame passes before the campaign is started.
    runtime.emplace(RuntimeOptions{.saveFolder = saveFolder.path});
    main = Stage::current().addChild(make<Main>(make<GameContext>(KPS2BZ)));
    main->campaignFlow()->newCampaign();
    ASSERT_EQ(record().dizeroThrows.size(), 5u);
    for (const auto& row : record().dizeroThrows)
        EXPECT_EQ(row, std::vector<unsigned>(8, 0));
    drive::waitFrames(2);
    // Were the castles counted again as frames pass, the eight would grow.
    EXPECT_EQ(main->campaignFlow()->levels->castlesPerProvince(4), 8u) << "and reads them only once";
}

TEST(Game2Map, HasAButtonForEachCastleOfTheRealCampaigns) {
    Runtime runtime;
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        const auto context = make<GameContext>(*edition);
        const auto levels = make<Levels>(context->rules.campaign);
        levels->init(context->library());
        runtime.advanceFrames(1);
        const auto map = context->library().createClip(ShellEdition::of(*context).symbols.map);
        unsigned province = 0;
        // The loop ends at the first region without provinces. The province number runs on across
        // regions, while the clip's name counts from zero within its region.
        for (unsigned region = 0; levels->provincesPerRegion(region) > 0; ++region) {
            for (unsigned index = 0; index < levels->provincesPerRegion(region); ++index, ++province) {
                const auto castles = map->clip(fmt::format("region{}_mc.province{}_mc", region, index));
                EXPECT_EQ(castles->children().size(), levels->castlesPerProvince(province)) << province;
            }
        }
        EXPECT_EQ(province, context->rules.campaign.provinces);
    }
}

TEST(Game2Arsenal, GrowsWithTheCampaign) {
    constexpr CampaignStanding UNDER_WAY, CRUSHED{true, false}, GOLDEN{true, true};
    // The index tells which projectile to present on arriving in a province, and -1 means none. In
    // the first row seven are offered and the newest, at index 6, is picked; with no new province
    // the same arsenal picks nothing.
    const struct {
        Arsenal arsenal;
        int newProvince;
        size_t offered;
        const char* last;
        int preselected;
    } cases[] = {
        {{BASE_EDITION, 7, UNDER_WAY, false}, 7, 7, "rb", 6},
        {{BASE_EDITION, 7, UNDER_WAY, false}, -1, 7, "rb", -1},
        {{BASE_EDITION, 16, CRUSHED, false}, 16, 15, "ra", -1},
        {{BASE_EDITION, 16, GOLDEN, false}, 16, 16, "rp", 15},
        {{BONANZO_EDITION, 1, UNDER_WAY, false}, 1, 6, "ric", 0},
        {{BONANZO_EDITION, 3, UNDER_WAY, true}, 3, 12, "rc", 6},
        {{BONANZO_EDITION, 4, UNDER_WAY, false}, 4, 15, "ra", 11},
        {{BONANZO_EDITION, 6, CRUSHED, true}, -1, 17, "rc", 15},
        {{BONANZO_EDITION, 6, GOLDEN, false}, -1, 17, "rsl", 17},
        {{BONANZO_EDITION, 6, GOLDEN, true}, 6, 18, "rsl", 17},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(row.arsenal.projectiles().size(), row.offered);
        EXPECT_EQ(row.arsenal.projectiles().back(), row.last);
        EXPECT_EQ(row.arsenal.newProjectileIndex(row.newProvince, true), row.preselected);
    }
}

} // namespace
} // namespace ks::test
