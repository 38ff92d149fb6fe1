/*
 * Checks the castle data of both campaigns without playing it. The base campaign is compared row
 * by row with a table of expected figures, and its raw level text is checked for key order and
 * number format. The expansion is checked for its division into provinces, unique names and signed
 * castles, and the people of both campaigns for tilt and number. Codes gathered over a whole
 * campaign go into a set, so the totals at the end count distinct codes and not pieces.
 */
#include "classic/game2/Edition.h"
#include "classic/game2/GameContext.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/Levels.h"
#include "classic/module/ModuleEdition.h"
#include "platform/core/Runtime.h"
#include "proof/Campaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fmt/ranges.h>
#include <regex>
#include <set>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using proof::campaignOf;

// Rows are matched to castles by index, so they must stand in the order that campaignOf returns.
// The gold column is compared with the code's throws, and layers with its background codes joined
// by spaces. People are counted among the pieces: the first row means 22 entries, 4 of them
// characters.
constexpr struct {
    unsigned province;
    std::string_view name;
    int gold;
    size_t pieces, people;
    std::string_view layers;
} BASE_CASTLES[] = {
    {0, "Dizero of Trainmeton", 1, 22, 4, "tg mj bm wc id"},
    {0, "First Day of Spring", 1, 7, 1, "tg mj bg wc im"},
    {1, "King of the Hill", 1, 25, 2, "tg mg bt wr id"},
    {1, "Three Little Princes", 1, 18, 3, "tt mg bt wr ie"},
    {2, "Fort Hilly", 1, 28, 4, "tm mm bg wc id"},
    {2, "Stoneball Dizero", 1, 55, 1, "tg mg bm wc ir"},
    {3, "Great Tower", 1, 57, 4, "tg mg bg wc ie"},
    {3, "Scaffolding", 1, 59, 4, "tm mj bt wc ir"},
    {4, "Outpost", 1, 31, 4, "tm mj bj wc id"},
    {4, "Beach House", 1, 28, 7, "tt mt bt wc ie"},
    {5, "Scenic View", 1, 35, 3, "tj mj bm wc ia"},
    {5, "Window Shopping", 1, 49, 8, "tg mg bg wl id"},
    {5, "Flooding Plains", 1, 51, 6, "tg mg bm wl im"},
    {6, "Over a Cliff", 1, 61, 6, "tm mj bm wc ia"},
    {6, "Highly Explosive", 1, 58, 4, "tj mm bm wc ir"},
    {6, "Gunpowder Storage", 1, 39, 3, "tj mj bj wr id"},
    {7, "Privacy Wall", 3, 31, 1, "td md bd wc id"},
    {7, "Who Left That There?", 2, 76, 4, "tc md bd wc id"},
    {7, "Three Little Princesses", 1, 22, 3, "td md bd wc in"},
    {7, "Junkyard Keeper", 4, 96, 1, "td md bd wc id"},
    {8, "Beach Front Dizero", 1, 36, 1, "tt mj bt wc ia"},
    {8, "Look Behind You", 1, 40, 1, "tt mt bg wc im"},
    {8, "Arrow Tower", 2, 41, 2, "tj mm bj wc im"},
    {8, "Unmanned Tower", 1, 30, 2, "tt mj bg wr id"},
    {9, "The Great Wall", 1, 13, 2, "ts ms bs ws ir"},
    {9, "Chain Reaction", 1, 75, 2, "ts ms bs wl ir"},
    {9, "High Bridge", 1, 64, 3, "ts ms bs wc ie"},
    {9, "I Re-Fuse", 1, 58, 1, "ts ms bs wc id"},
    {10, "From Above", 2, 28, 2, "tv mv bv wl ie"},
    {10, "Open the Hatch", 3, 33, 3, "tv mv bv wl id"},
    {10, "Weak Foundation", 2, 36, 2, "tv mv bv wl id"},
    {10, "Well Set Stone", 2, 22, 3, "tv mv bv wl id"},
    {11, "Light the Fuse", 1, 37, 5, "tt mt bd wl in"},
    {11, "Remove Tab Before Use", 1, 54, 1, "tj mj bc wc ia"},
    {11, "Sacrifice", 1, 59, 6, "td mj bj wc id"},
    {11, "Fire Proof Walls", 1, 62, 8, "tt mt bd wc ie"},
    {12, "Broken Circuit", 2, 45, 1, "tm mm bj wc id"},
    {12, "Power Station", 1, 56, 8, "tj mm bm wc id"},
    {12, "Antenna", 1, 49, 1, "tm mm bm wc id"},
    {12, "Electrical Problems", 2, 70, 2, "tj mj bm wl id"},
    {13, "Thick Walls", 2, 28, 3, "tm mm bj wr id"},
    {13, "Iron Temple", 2, 84, 4, "tj mj bd wc ir"},
    {13, "Deep Within", 2, 68, 6, "tm mj bm wc ir"},
    {13, "Precarious", 2, 50, 5, "tm mm bg wc id"},
    {14, "Bomb Shelter", 2, 26, 2, "tc mt bc wc id"},
    {14, "Valley Palace", 1, 63, 4, "tm mc bc wc id"},
    {14, "Dizero Miralopolis", 1, 75, 4, "tt mt bc wc id"},
    {14, "Solid City", 2, 65, 3, "tc mt bg wc ir"},
    {14, "Sewer Rats", 1, 39, 6, "tc mc bc wc in"},
    {14, "Ballroom Dance", 1, 59, 12, "tc mc bd wc ie"},
};

/// The codes of a castle's entries. Fails the test for one that the edition would skip.
std::vector<std::string> piecesOf(const proof::CampaignCastle& castle, const Edition& rules) {
    std::vector<std::string> codes;
    for (const std::string& text : *castle.code.dizeroData) {
        const auto entry = CastleEntry::parse(text, rules);
        EXPECT_TRUE(entry) << text;
        // EXPECT_TRUE only records the failure and carries on, so the entry must still be tested
        // before it is dereferenced.
        if (entry)
            codes.push_back(entry->code);
    }
    return codes;
}

// Requires 50 terrain values between -20 and 230. The size is asserted first because the minimum
// and maximum of an empty range are undefined.
void expectBuildersGround(const DizeroCode& code) {
    ASSERT_EQ(code.terrainData->size(), 50u);
    EXPECT_GE(std::ranges::min(*code.terrainData), -20);
    EXPECT_LE(std::ranges::max(*code.terrainData), 230);
}

TEST(Game2Tables, TheBaseCampaignKeepsItsFigures) {
    Runtime runtime;
    const auto castles = campaignOf(KPS2);
    // This must stop the test on a mismatch, since the loop below uses the castle's index to read
    // the table and a longer campaign would run past its end.
    ASSERT_EQ(castles.size(), std::size(BASE_CASTLES));
    const auto context = make<GameContext>(KPS2);
    const auto levels = make<Levels>(context->rules.campaign);
    levels->init(context->library());
    // Accepts a lower-case code and exactly five numbers with at most one decimal:
    // "bws,500,400.5,1,1,-90" matches, while 400.25 or a missing field does not.
    const std::regex SIX_FIELDS_OF_ONE_DECIMAL(R"([a-z]+(,-?[0-9]+(\.[0-9])?){5})");

    std::set<std::string> used;
    for (size_t i = 0; i < castles.size(); ++i) {
        const auto& [province, name, gold, pieces, people, layers] = BASE_CASTLES[i];
        SCOPED_TRACE(name);
        const auto codes = piecesOf(castles[i], BASE_EDITION);
        EXPECT_EQ(castles[i].province, province);
        EXPECT_EQ(castles[i].name, name);
        EXPECT_EQ(castles[i].code.throws, gold);
        EXPECT_EQ(codes.size(), pieces);
        EXPECT_EQ(size_t(std::ranges::count_if(codes, CharacterMaterial::isCharacterMaterial)), people);
        EXPECT_EQ(fmt::format("{}", fmt::join(*castles[i].code.backgroundData, " ")), layers);
        expectBuildersGround(castles[i].code);
        used.insert(codes.begin(), codes.end());

        // The raw text is fetched as well, because the order of its keys cannot be seen in the
        // parsed code.
        const std::string text = levels->getLevelCode(castles[i].province, castles[i].dizero).value();
        // Sorted positions mean that the keys stand in the order o, l, c, t. A missing key yields
        // npos, the largest size_t, which breaks the order anywhere but at the end; the check of
        // the last position covers that case.
        std::vector<size_t> keys;
        for (const char* key : {R"("o":)", R"("l":)", R"("c":)", R"("t":)"})
            keys.push_back(text.find(key));
        EXPECT_TRUE(std::ranges::is_sorted(keys) && keys.back() != std::string::npos) << text;
        for (const std::string& entry : *castles[i].code.dizeroData)
            EXPECT_TRUE(std::regex_match(entry, SIX_FIELDS_OF_ONE_DECIMAL)) << entry;
    }

    const BlockMaterial& table = BASE_EDITION.blockMaterial();
    // A code used in several castles counts once here.
    EXPECT_EQ(std::ranges::count_if(used, [&](const auto& code) { return table.isBlockMaterial(code); }), 23);
    EXPECT_FALSE(used.contains("bst"));
    EXPECT_EQ(std::ranges::count_if(used, [&](const auto& code) { return table.isPropMaterial(code); }), 72);
    EXPECT_EQ(std::ranges::count_if(used, CharacterMaterial::isCharacterMaterial), 9);
}

TEST(Game2Tables, TheExpansionHasEightSignedCastlesInEachProvince) {
    Runtime runtime;
    const auto castles = campaignOf(KPS2BZ);
    ASSERT_EQ(castles.size(), 40u);

    std::set<std::string> names, used;
    for (size_t i = 0; i < castles.size(); ++i) {
        SCOPED_TRACE(castles[i].name);
        // Integer division puts castles 0 to 7 in province 0 and castles 32 to 39 in province 4.
        EXPECT_EQ(castles[i].province, i / 8);
        // The insertion reports false for a name already in the set, so a repeated name fails at
        // its second castle.
        EXPECT_TRUE(names.insert(castles[i].name).second);
        EXPECT_NE(castles[i].code.playerName, "");
        expectBuildersGround(castles[i].code);
        const auto codes = piecesOf(castles[i], BONANZO_EDITION);
        used.insert(codes.begin(), codes.end());
    }
    // Achievements ask for ice, a window and a flag.
    for (const char* code : {"bc", "pw", "pfh", "fst", "fsts", "fstv"})
        EXPECT_TRUE(used.contains(code)) << code;
}

TEST(Game2Tables, EveryCastleHasPeopleStandingUprightWithinReach) {
    Runtime runtime;
    constexpr double MOST_TILT = 5, FARTHEST_PERSON = 850;
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        const Edition& rules = edition->isExpansion ? BONANZO_EDITION : BASE_EDITION;
        for (const proof::CampaignCastle& castle : campaignOf(*edition)) {
            SCOPED_TRACE(castle.id());
            int people = 0;
            for (const std::string& text : *castle.code.dizeroData) {
                const auto entry = CastleEntry::parse(text, rules);
                // Entries that do not parse are passed over here; piecesOf reports them in the
                // other tests.
                if (!entry || !CharacterMaterial::isCharacterMaterial(entry->code))
                    continue;
                ++people;
                // The remainder lies between -180 and 180, so a rotation of 357 counts as a tilt
                // of 3 and not as nearly a full turn.
                EXPECT_LE(std::abs(std::remainder(entry->rotation, 360)), MOST_TILT) << text;
                if (edition->isExpansion)
                    EXPECT_LE(entry->x, FARTHEST_PERSON) << text << " would not be built";
            }
            // Without this count a castle with no people would pass, as none of the checks above
            // would have run.
            EXPECT_GE(people, 1);
        }
    }
}

} // namespace
} // namespace ks::test
