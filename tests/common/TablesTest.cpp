/*
 * Checks how CSV text becomes records, and how the tables of levels, maps and treasures built from
 * such records answer queries. Some tests fill a table of their own with addFromCSV, so their ids
 * and counts follow from the rows given. The others read the fixture's global tables and change
 * them with win, setters or resets before asking for totals. Progress lives in those shared
 * tables, so the order of calls within a test matters.
 */
#include "CampaignFixture.h"
#include "common/campaign/CsvTable.h"
#include "common/campaign/Treasures.h"
#include "platform/core/Error.h"

namespace ks::test {
namespace {

using namespace common;
using Tables = CampaignFixture;

TEST(CsvTable, ReadingRules) {
    // Bare fields are trimmed and rows with nothing but blanks are dropped, yet trailing commas
    // still give empty fields. A quoted field keeps its quotes and loses its line breaks. It is
    // not trimmed either, so a carriage return after it stays, and an unclosed quote runs to the
    // end of the text.
    const struct {
        const char* text;
        std::vector<CsvRecord> records;
    } cases[] = {
        {" a ,\tb,c\r\n\n , ,\nd,,", {{"a", "b", "c"}, {"d", "", ""}}},
        {"a,\"b, c\",\"{\"\"x\"\":1,\n \"\"y\"\":2}\"", {{"a", "\"b, c\"", "\"{\"\"x\"\":1, \"\"y\"\":2}\""}}},
        {"a,\"b,c\"\r\n", {{"a", "\"b,c\"\r"}}},
        {"a,\"open\nb", {{"a", "\"openb"}}},
    };
    for (const auto& [text, records] : cases)
        EXPECT_EQ(readCsv(text), records) << text;
    // The outer quotes go and each doubled quote becomes one, so the four quotes before the brace
    // leave two.
    EXPECT_EQ(unwrapCsvField("\"{\"\"x\"\":\"\"\"\"}\""), "{\"x\":\"\"}");
    EXPECT_EQ(unwrapCsvField("bare"), "bare");
    EXPECT_EQ(unwrapCsvField("\"\""), "");
}

TEST_F(Tables, ATableEndsAtItsHundredthRowOrAtAShortOne) {
    Levels levels;
    std::string rows;
    // Twenty rows more than a table takes; the surplus is dropped without an error.
    for (int number = 0; number < 120; ++number)
        rows += fmt::format("a{},A,{{}}\n", number);
    levels.addFromCSV(rows, "a");
    EXPECT_TRUE(Debug::loggedErrors().empty());
    // The row b1 has two fields instead of three, which ends the table there: b0 stays and b2 is
    // never read.
    levels.addFromCSV("b0,B,{}\nb1,B\nb2,B,{}", "b");
    EXPECT_TRUE(logged("Failed to load csv class"));
    levels.addFromCSV("a0,Again,{}");

    EXPECT_EQ(levels.totalLevelsByGroup("a"), 100);
    EXPECT_EQ(levels.getLevel("b0")->index, 100);
    EXPECT_FALSE(levels.getLevel("b2"));
    // Ids run on across tables: 0 to 99 for the first, 100 for b0, 101 for the second a0. A
    // repeated name finds the later level.
    EXPECT_EQ(levels.getLevel("a0"), levels.getLevelByID(101));
    EXPECT_THROW(levels.getLevelByID(102), RangeError);
}

TEST_F(Tables, ALevelCountsWhatItsCodeHoldsAndABadCodeIsEmpty) {
    Levels& levels = Global::levels();
    EXPECT_EQ(levels.getLevel("g0")->totalProjectiles(), 5);
    EXPECT_EQ(levels.getLevel("f0")->totalProjectiles(), 2147483647);
    EXPECT_EQ(levels.totalBlockCount("Block"), 106);
    EXPECT_EQ(levels.totalBlockCount("Block", "wood", "forest"), 1);

    // The first text does not parse, while the second is valid JSON but no bundle. Both must end
    // as an empty level with a single logged error, even after the code is asked for.
    for (const char* code : {"{broken", "null"}) {
        Debug::clearLoggedErrors();
        const Level level("bad", code);
        EXPECT_FALSE(level.getCodeAsBundle());
        EXPECT_EQ(Debug::loggedErrors().size(), 1u);
        EXPECT_EQ(level.totalObjectives() + level.totalProjectiles() + level.totalBlockCount("Block"), 0);
        // With no objectives at all, none is left open.
        EXPECT_TRUE(level.completedAllObjectives());
    }
}

TEST_F(Tables, ObjectiveFlagsGrowOneAtATimeAndCountOnlyWithinTheCode) {
    Level& level = *Global::levels().getLevel("g0");
    // Flag 1 cannot be set while flag 0 does not exist, so the call is ignored.
    level.setObjectiveComplete(1, true);
    EXPECT_FALSE(level.getObjectiveComplete(1));
    for (int objective = -1; objective < 4; ++objective)
        level.setObjectiveComplete(objective, true);
    EXPECT_TRUE(level.getObjectiveComplete(3));
    // Flags 0 to 3 are now set, but g0 holds three objectives, so the fourth does not count.
    EXPECT_EQ(level.totalCompletedObjectives(), 3);
    level.reset();
    EXPECT_EQ(level.totalCompletedObjectives(), 0);
}

TEST_F(Tables, GroupQueries) {
    Levels& levels = Global::levels();
    win("f0");
    // This is 2^24 + 1, the first whole number that a float cannot hold; it rounds down to 2^24.
    levels.getLevel("f0")->setScore(16'777'217);
    EXPECT_EQ(levels.getMaxScore(), 16'777'216) << "single precision";
    EXPECT_EQ(levels.getMaxScore("campaign"), 0);
    EXPECT_TRUE(levels.hasCompletedAll("forest"));
    EXPECT_FALSE(levels.hasCompletedAll());
    // An unknown group is not complete, though it has no level left to win.
    EXPECT_FALSE(levels.hasCompletedAll("nowhere"));
    levels.resetAll("campaign");
    EXPECT_TRUE(levels.hasCompletedAll("forest"));
}

TEST_F(Tables, AnAreaUnlocksEveryIdOfItsCellOnce) {
    MapsData& maps = Global::mapsData();
    const auto grassland = maps.getMap("grassland");
    EXPECT_FALSE(grassland->locked());
    EXPECT_EQ(grassland->getParentMap(), "campaign");
    EXPECT_EQ(maps.getMap("campaign")->outro, "Outro");
    ASSERT_EQ(grassland->mapsToUnlock.size(), 2u);
    for (const auto& id : grassland->mapsToUnlock) {
        EXPECT_TRUE(maps.unlockMap(id.value()));
        EXPECT_FALSE(maps.unlockMap(id.value()));
    }
    EXPECT_FALSE(maps.unlockMap(maps.getMap("snow")->mapsToUnlock.at(0).value()));
}

TEST_F(Tables, AGroupCompletesThoughItsOverviewHasNoLevels) {
    MapsData& maps = Global::mapsData();
    win("g0", 1);
    EXPECT_EQ(maps.getMap("grassland")->totalObjectivesForCompletedLevels(), 3);
    win("g1");
    EXPECT_EQ(maps.totalCompletedMaps(), 1);
    EXPECT_FALSE(maps.completedAllLevels("campaign"));
    for (int number = 0; number < 50; ++number)
        win("s" + std::to_string(number));

    EXPECT_TRUE(maps.completedAllLevels("campaign"));
    // The overview has no levels of its own and so is not complete by itself, but it does not hold
    // back its group.
    EXPECT_FALSE(maps.getMap("campaign")->completedAllLevels());
    EXPECT_FALSE(maps.completedAllObjectives("campaign"));
    EXPECT_FALSE(maps.completedAllLevels());
    EXPECT_EQ(maps.totalCompletedObjectives("campaign"), maps.totalObjectives("campaign") - 2);
}

TEST_F(Tables, AnAreaWithANodeThatNamesNoLevelNeverCompletes) {
    Global::mapsData().addFromCSV("header\nodd,Odd," + areaCell({"g0", "missing"}));
    win("g0");
    const auto area = Global::mapsData().getMap("odd");
    EXPECT_EQ(area->totalCompletedLevels(), 1);
    // Two nodes against one level won: the missing name still counts as a node.
    EXPECT_FALSE(area->completedAllLevels());
    EXPECT_TRUE(area->mapsToUnlock.empty());
}

TEST_F(Tables, TreasuresAreSavedByPositionInAListOfTheSameLength) {
    Treasures treasures;
    // An empty list counts as all unlocked, unlike an unknown group of levels.
    EXPECT_TRUE(treasures.hasUnlockedAll());
    treasures.addFromCSV("cup,Cup,Gold\nring,Ring,\"Old, \"\"lost\"\"\"");
    EXPECT_EQ(treasures.getTreasureItem("ring")->description, "Old, \"lost\"");
    treasures.getTreasureItem("ring")->setUnlocked(true);
    const BundlePtr saved = engine::makeBundle(treasures);

    treasures.resetAll();
    treasures.deserialize(*saved);
    EXPECT_TRUE(treasures.getTreasureItem("ring")->unlocked());
    EXPECT_FALSE(treasures.hasUnlockedAll());

    treasures.resetAll();
    // Three treasures now stand against two saved flags, so the saved ones are not applied, not
    // even to ring, whose position is unchanged.
    treasures.addFromCSV("orb,Orb,Round");
    treasures.deserialize(*saved);
    EXPECT_FALSE(treasures.getTreasureItem("ring")->unlocked());
}

} // namespace
} // namespace ks::test
