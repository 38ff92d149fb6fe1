/*
 * Checks ranks and achievements over the fixture's small campaign. The tests mark levels as won or
 * submit events directly, then read what the rank object answers and which names reach the
 * recording shell or the fake online service. Time moves by `runtime->advance`, so a delayed
 * report can be looked for both before and after it is due. The expected numbers rest on the
 * campaign's size: 2 levels in "grassland" and 50 in "snow".
 */
#include "CampaignFixture.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Rank.h"
#include "support/FakeOnlineService.h"

namespace ks::test {
namespace {

using common::Achievements;
using common::Rank;
using Awards = CampaignFixture;

// The bounds are tried from both sides. 3 medals are still a Peasant and 4 a Farmer, while -1 and
// 5000 fall to the lowest and highest names instead of failing. The maximum of a level is
// exclusive: level 14 spans 320 to 900, yet 899 is a King and 900 already a Minstrel.
TEST_F(Awards, MedalCountsGiveTheRank) {
    const struct {
        int medals;
        const char* name;
    } cases[] = {{-1, "Peasant"}, {3, "Peasant"}, {4, "Farmer"},     {319, "Nobleman"},
                 {320, "King"},   {899, "King"},  {900, "Minstrel"}, {5000, "Minstrel"}};
    for (const auto [medals, name] : cases) {
        Global::rank().setLevel(Rank::estimateLevel(medals));
        EXPECT_EQ(Global::rank().curRankName(), name) << medals;
    }
    EXPECT_EQ(Rank::getMinMedalsForLevel(14), 320);
    EXPECT_EQ(Rank::getMaxMedalsForLevel(14), 900);
}

TEST_F(Awards, ANewRankReportsItselfAndThenTheLowerOnesOnce) {
    win("g0");
    // One full level gives 3 medals, one short of the 4 that the second rank needs, so `calc`
    // reports no change. The next two wins bring 3 + 3 + 2 = 8 medals and level 2.
    EXPECT_FALSE(Global::rank().calc());
    win("g1");
    win("s0", 2);
    EXPECT_TRUE(Global::rank().calc());
    EXPECT_EQ(Global::rank().level(), 2);

    Global::setLevelVizorFactor();
    // The second call must add nothing: the new rank is reported once, and the lower ones follow
    // only as time passes.
    Global::setLevelVizorFactor();
    EXPECT_EQ(shell->reached, Texts{"KPS3_rank_Fletcher"});
    runtime->advance(5000);
    EXPECT_EQ(shell->reached, (Texts{"KPS3_rank_Fletcher", "KPS3_rank_Farmer", "KPS3_rank_Peasant"}));
    // Asking for a rank's name also reports that rank, so this call has to come before the look at
    // the shell's last entry.
    EXPECT_EQ(Global::rank().getRankName(11), "Royal Knight");
    EXPECT_EQ(shell->reached.back(), "KPS3_rank_RoyalKnight");
}

TEST_F(Awards, EachEventRuleFiresOnlyAtItsLastStep) {
    using A = Achievements;
    using Steps = std::vector<Value::List>;
    Steps kills(24, {"BlockPerson"});
    // After 24 counted kills, neither "BlockCharacter" nor an empty list may bring the report. The
    // 25th "BlockPerson" does, whatever argument follows it.
    kills.insert(kills.end(), {{"BlockCharacter"}, {}, {"BlockPerson", "king"}});
    const struct {
        A::Key key;
        std::string name;
        Steps steps;
    } cases[] = {
        {A::KILL_X_PEOPLE, "killXPeople", kills},
        {A::OVERSHOOT_DIZERO, "overshootDizero", Steps(1)},
        {A::THROW_UNDERHANDED, "throwUnderhanded", Steps(1)},
        {A::HIT_PERSON_WITH_IRON, "hitPersonWithIron", Steps(1)},
        {A::MIDAIR_COLLISION, "midairCollision", Steps(1)},
        {A::BEES_ON_ANIMAL, "beesOnAnimal", {{}, {"king"}, {"duck"}}},
        {A::CULTURED, "cultured", {{"snow_2"}, {"snow_3"}}},
        {A::KILL_CHICKEN_X_WAYS, "killChickenXWays", {{"fire"}, {"fire"}, {"bees"}, {}, {"vizor"}}},
        {A::HIDDEN_BLOCK,
         "hiddenBlock",
         {{"city_7", "BlockCharacter"},
          {"city_6", "BlockCharacter", "chicken"},
          {"city_7", "BlockCharacter", "chicken"}}},
        {A::GET_SCORE_X, "getScoreX", {{389'999.9}, {390'000}}},
        {A::GET_1_SHOT_ON_X_LEVELS,
         "get1ShotOnXLevels",
         {{"a", 1, 3}, {"b", 1, 3}, {"c", 1, 2}, {"d", 1, 3}, {"d", 1, 3}, {"e", 1, 1}, {"e", 2, 3}, {"e", 1, 3}}},
    };
    for (const auto& [key, name, steps] : cases) {
        shell->reached.clear();
        for (const Value::List& arguments : steps) {
            // Looked at before each submission, so a rule that fires a step too early fails at the
            // following step. In `get1ShotOnXLevels`, for example, the repeated "d" and the tries
            // ("e", 1, 1) and ("e", 2, 3) must leave the shell empty, and ("e", 1, 3) completes
            // the rule.
            EXPECT_TRUE(shell->reached.empty()) << name;
            Global::achievements().submit(key, arguments);
        }
        EXPECT_EQ(shell->reached, Texts{"KPS3_" + name});
    }
}

TEST_F(Awards, ProgressRulesFollowTheMap) {
    // Submits the four rules in a fixed order to a cleared shell. The last entry is therefore the
    // furthest rule in that order which reports, and the later checks need only `back()`.
    const auto reachedNow = [&] {
        shell->reached.clear();
        for (const auto key : {Achievements::COMPLETE_FIRST_AREA, Achievements::DESTROY_X_DIZEROS,
                               Achievements::COMPLETE_CAMPAIGN, Achievements::GOLD_CAMPAIGN})
            Global::achievements().submit(key);
        return shell->reached;
    };
    win("g0");
    EXPECT_EQ(reachedNow(), Texts{});
    win("g1", 2);
    EXPECT_EQ(reachedNow(), Texts{"KPS3_completeFirstArea"});
    // 48 snow levels and the two of grassland make 50 wins, enough for `destroyXDizeros`. The
    // campaign takes 52, so "s48" and "s49" are still needed, while "f0" is never won.
    for (int number = 0; number < 48; ++number)
        win("s" + std::to_string(number));
    EXPECT_EQ(reachedNow().back(), "KPS3_destroyXDizeros");
    win("s48");
    win("s49");
    EXPECT_EQ(reachedNow().back(), "KPS3_completeCampaign");
    // "g1" was won with 2 medals and was the one level short of gold; winning it with 3 completes
    // the set.
    win("g1");
    EXPECT_EQ(reachedNow().back(), "KPS3_goldCampaign");
}

TEST_F(Awards, ABurstOfFiresIsReportedOnceAfterItsFirst) {
    for (int fire = 0; fire < 10'000; ++fire) {
        Global::achievements().submit(Achievements::SET_FIRE_X_BLOCKS);
        runtime->advance(1);
    }
    // With the 1 already advanced after the last fire, 5000 have passed since it, and still
    // nothing is reported. The single report comes within the next 20'000.
    runtime->advance(4999);
    EXPECT_EQ(shell->reached, Texts{});
    runtime->advance(20'000);
    EXPECT_EQ(shell->reached, Texts{"KPS3_setFireXBlocks"});
}

TEST_F(Awards, QuestsGetFractionsFromAUserButNotFromAGuest) {
    const auto online = std::make_shared<FakeOnlineService>();
    Global::vzi() = online;
    win("g0");
    online->loggedIn = false;
    Global::achievements().checkAll();
    EXPECT_TRUE(online->quests.empty());

    online->loggedIn = true;
    Global::achievements().checkAll();
    EXPECT_EQ(online->quests.size(), 8u) << "all but the score";
    // Of the two grassland levels one is won, which gives 1 / 2. The same win is 1 of the 50 that
    // `destroyXDizeros` asks for, hence 0.02. These fractions go to the online service alone, so
    // the shell stays empty.
    EXPECT_EQ(online->quests["completeFirstArea"], 0.5);
    EXPECT_EQ(online->quests["destroyXDizeros"], 0.02);
    EXPECT_EQ(shell->reached, Texts{});
}

} // namespace
} // namespace ks::test
