/*
 * Checks the levels as data and then by playing them. The fixture loads the levels, and Castle
 * sorts the entities of one level's code into player, environment and blocks, from which the data
 * tests read medals, projectiles and dialogs. The last two tests throw through Trial, one with a
 * sweep of swings at the first castle and the other with recorded plays. Any error logged along
 * the way fails the test in which it is seen.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "debug/Debug.h"
#include "engine/dynamics/EntityBundle.h"
#include "games/dynamics/Player.h"
#include "platform/core/Runtime.h"
#include "platform/library/Library.h"
#include "proof/Trial.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace ks::castles {
namespace {

using common::Global;
using common::Level;
using engine::BundlePtr;
using Names = std::set<std::string>;

// Both sets are compared for equality with what the levels use. A kind that appears in a level
// must be added here, and one that no level uses any longer must be taken out.
const Names OBJECTIVE_KINDS{"killX",       "killAllX",      "killXFirst",         "killXLast",          "leaveXIntact",
                            "underXShots", "gotScoreX",     "useOnlyXProjectile", "dontUseXProjectile", "setXOnFire",
                            "electrifyX",  "swarmXWithBees"};
const Names PROJECTILES{"stone", "iron",        "grapeshot",   "chainshot",       "bomb",       "inv_bomb",
                        "drill", "soul_reaper", "fire_potion", "electric_potion", "bee_potion", "expando_potion"};
/// The score of the hardest achievement, and how many castles it takes to earn the one-shot achievement.
constexpr double HIGHEST_SCORE = 390'000;
constexpr int ONE_SHOT_WINS = 5;

/// What the tests read of a level's code.
struct Castle {
    // Joints are dropped, and whatever is neither player, environment nor joint counts as a block.
    // The code needs a Player entity, because the objectives are read through it. Were there two,
    // the later one would win.
    explicit Castle(const Level& level) : level(level), code(level.getCodeAsBundle()) {
        for (const BundlePtr& entity : code->bundles("entities")) {
            const engine::EntityBundle& each = *entity->asEntity();
            if (each.classname == "Player")
                player = entity;
            else if (each.classname == "Environment")
                environment = each.targetname;
            else if (each.classname != "Joint")
                blocks.push_back(entity);
        }
    }

    std::span<const BundlePtr> objectives() const { return player->bundles("objectives"); }

    /// The number of its "underXShots" medal that allows more than one shot, if it has one.
    std::optional<size_t> medalOfSeveralShots() const {
        // The index matters beyond this class: it is also the number of the medal's bit in what
        // Trial reports. A limit of exactly one shot is passed over.
        for (size_t index = 0; index < objectives().size(); ++index)
            if (objectives()[index]->getString("type") == "underXShots" && objectives()[index]->getInt("maxShots") > 1)
                return index;
        return std::nullopt;
    }

    // Only a reference, so the level must outlive the castle made from it.
    const Level& level;
    BundlePtr code, player;
    std::string environment;
    std::vector<BundlePtr> blocks;
};

class Campaign : public testing::Test {
protected:
    // The body runs once the runtime member has been built, so the levels load with a runtime in
    // place.
    Campaign() { loadLevels(); }
    // Runs before the runtime member is destroyed, and after each test, so a logged error fails
    // even a test whose own checks all hold.
    ~Campaign() override { EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>{}); }

    static std::vector<std::shared_ptr<Level>> levels() {
        std::vector<std::shared_ptr<Level>> all;
        for (int index = 0; index < Global::levels().totalLevels(); ++index)
            all.push_back(Global::levels().getLevelByID(index));
        return all;
    }

    Runtime runtime;
};

TEST_F(Campaign, HasEveryCastleThatTheMapAndTheRankOfKingNeed) {
    EXPECT_EQ(Global::levels().totalLevels(), 160);
    EXPECT_EQ(Global::levels().totalLevelsByGroup("campaign"), 96);
    EXPECT_EQ(Global::levels().totalLevelsByGroup("forest"), 26);
    EXPECT_EQ(Global::levels().totalLevelsByGroup("volcano"), 38);
    std::map<std::string, int> areas;
    // Cuts the name at its last underscore, so "grassland_0" counts towards "grassland". The eight
    // areas of 12 make the 96 of the campaign group, 13 + 13 the 26 of the forest, and 13 + 13 +
    // 12 the 38 of the volcano.
    for (const auto& level : levels())
        areas[level->name.substr(0, level->name.rfind('_'))] += 1;
    EXPECT_EQ(areas, (std::map<std::string, int>{{"alpine", 12},
                                                 {"badland", 12},
                                                 {"city", 12},
                                                 {"desert", 12},
                                                 {"forest1", 13},
                                                 {"forest2", 13},
                                                 {"grassland", 12},
                                                 {"seaside", 12},
                                                 {"snow", 12},
                                                 {"swamp", 12},
                                                 {"volcano1", 13},
                                                 {"volcano2", 13},
                                                 {"volcano3", 12}}));
    // Every level is on the map, and there are medals enough for the rank of King.
    EXPECT_EQ(Global::mapsData().totalLevels(), 160);
    // That is two medals for each of the 160 levels.
    EXPECT_GE(Global::mapsData().totalObjectives(), 320);
}

TEST_F(Campaign, EachCastleHasANameAPlaceThreeKindsOfMedalAPictureAndLinesThatAreSpoken) {
    Names kinds, projectiles;
    for (const auto& level : levels()) {
        SCOPED_TRACE(level->name);
        const Castle castle(*level);
        EXPECT_FALSE(level->prettyName.empty());
        EXPECT_FALSE(castle.environment.empty());
        EXPECT_TRUE(Library::main().hasPicture(level->name + "_thumb"));

        Names medals;
        for (const BundlePtr& objective : castle.objectives()) {
            // A medal without a type enters the set as an empty string, which the comparison with
            // OBJECTIVE_KINDS at the end then rejects.
            medals.insert(objective->getString("type").value_or(""));
            EXPECT_FALSE(objective->getString("prettyName").value_or("").empty());
        }
        // The set drops duplicates, so three medals of which two share a kind give 2 and fail.
        EXPECT_EQ(medals.size(), 3u) << "three medals of different kinds";
        kinds.insert(medals.begin(), medals.end());
        for (const BundlePtr& projectile : castle.player->bundles("projectiles"))
            projectiles.insert(projectile->getString("targetname").value_or(""));

        for (const BundlePtr& block : castle.blocks)
            for (const BundlePtr& line : block->bundles("dialogs"))
                EXPECT_GT(line->getDouble("time"), 0) << "a line at time 0 is never spoken";
    }
    EXPECT_EQ(kinds, OBJECTIVE_KINDS);
    EXPECT_EQ(projectiles, PROJECTILES);
}

TEST_F(Campaign, GrowsFromAFewBlocksToAHundredAndFifty) {
    std::vector<size_t> sizes;
    for (const auto& level : levels())
        sizes.push_back(Castle(*level).blocks.size());
    // The front is the level with ID 0, since the levels are gathered in the order of their IDs.
    EXPECT_LE(sizes.front(), 20u);
    EXPECT_GE(std::ranges::max(sizes), 150u);
}

TEST_F(Campaign, HidesWhatTheAchievementsLookFor) {
    // Someone in "snow_3" speaks one or two timed lines, and "city_7" hides a chicken.
    const Castle snow(*Global::levels().getLevel("snow_3"));
    EXPECT_TRUE(std::ranges::any_of(snow.blocks, [](const BundlePtr& block) {
        // The count is checked first because all_of holds for an empty list, and a silent block
        // would otherwise pass.
        const auto lines = block->bundles("dialogs");
        return (lines.size() == 1 || lines.size() == 2) &&
               std::ranges::all_of(lines, [](const BundlePtr& line) { return line->getDouble("time") > 0; });
    }));
    EXPECT_EQ(Global::levels().getLevel("city_7")->totalBlockCount("BlockCharacter", "chicken"), 1);
}

TEST_F(Campaign, TheFirstCastleFallsToAlmostAnyThrowThatReachesIt) {
    // Only a few moments of the swing send the stone onto a castle; each is tried with a single throw.
    const auto& first = *Global::levels().getLevel("grassland_0");
    int reaching = 0, wins = 0;
    // Both ends are included, which makes 31 swings. Each gets a new Trial, so no damage carries
    // over from one throw to the next.
    for (unsigned swing = 20; swing <= 50; ++swing) {
        Trial trial(first);
        trial.take({0, trial.nextStart(), swing});
        reaching += trial.player().score() > 0;
        wins += trial.won();
        runtime.advanceFrames();
    }
    // This floor gives the next check its meaning: with no throw reaching the castle, wins would
    // only have to be at least -1. With 12 reaching, 11 must win.
    EXPECT_GE(reaching, 8);
    EXPECT_GE(wins, reaching - 1);
}

TEST_F(Campaign, SomeRecordedPlayScoresTheHighestScoreAndFiveAreOneShotWinsUnderLargerLimits) {
    double best = 0;
    int oneShotWins = 0;
    for (const auto& level : levels()) {
        const Castle castle(*level);
        // Only a castle with a medal for at least HIGHEST_SCORE has all its plays replayed.
        const bool aimsHigh = std::ranges::any_of(castle.objectives(), [](const BundlePtr& objective) {
            return objective->getDouble("minScore") >= HIGHEST_SCORE;
        });
        for (const Play& play : readPlays(level->name)) {
            const auto medal = castle.medalOfSeveralShots();
            // A play counts here if it is a single throw at a castle whose medal allows several
            // shots. Once five such wins are found, no more are looked for, which spares the
            // replay of the remaining ones.
            const bool oneShot = play.size() == 1 && medal && oneShotWins < ONE_SHOT_WINS;
            if (!aimsHigh && !oneShot)
                continue;
            Trial trial(*level);
            // The first throw is taken apart from the others, so a play that gets this far must
            // hold at least one.
            trial.take(play.front());
            for (const Throw& shot : std::span(play).subspan(1))
                trial.take(shot);
            ASSERT_TRUE(trial.won()) << level->name;
            best = std::max(best, trial.player().score());
            if (oneShot) {
                // The shift comes before the mask. With medals of binary 101 and a medal index of
                // 2, the shift leaves 1 and the check passes; with an index of 1 it leaves binary
                // 10, whose lowest bit is 0, and it fails.
                EXPECT_TRUE(trial.medals() >> *medal & 1) << level->name;
                oneShotWins += 1;
            }
            runtime.advanceFrames();
        }
    }
    EXPECT_GE(best, HIGHEST_SCORE);
    EXPECT_EQ(oneShotWins, ONE_SHOT_WINS);
}

} // namespace
} // namespace ks::castles
